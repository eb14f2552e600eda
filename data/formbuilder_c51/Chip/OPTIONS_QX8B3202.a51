;===============================================================================
;  OPTIONS_QX8B3202.a51
;  Code option definitions for the Quarn QX8B3202 8-bit microcontroller,
;  64 KB program ROM. The chip shares the option byte layout of its family;
;  the definitions live in the family file named below.
;
;  Revision : V1.00  2024/05/27
;===============================================================================

$include <QX8B32XX.h>
