#include <FUZZ.h>
#include <QX8B3109.h>
; <o> Security <0x00=> off <0x01=> on
SECURITY_SET EQU 0 ; {0x1FF1}
