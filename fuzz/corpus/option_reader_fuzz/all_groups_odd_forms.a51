; <o.0..1> Clock	0x00=> IHRC	0x01=> X'tal 
 CLOCKSRC_SET EQU 0 ; {0x0}
; <o.12> <o.3..15> <o.9..> <0x01=> on
LVDMODE_SET EQU 0 ; {0x2000}
HIGHFCPU_SET EQU 0
; <o.2> <0x00=> Fosc/4
RESETPIN_SET EQU 0 ; {0x1f}
NOISEFILT_SET EQU 0 ; {0x}
