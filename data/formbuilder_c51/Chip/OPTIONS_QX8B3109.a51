;===============================================================================
;  OPTIONS_QX8B3109.a51
;  Code option definitions for the Quarn QX8B3109
;  8-bit microcontroller, 64 KB program ROM.
;
;  Each option below is described by the comment line directly above it;
;  choose a setting by changing the value of the EQU line. The number in
;  braces is the ROM address of the option byte that holds the setting.
;
;  Code security is set in the chip's code security page, not by an
;  option bit: the SECURITY_SET line is kept for the common option layout.
;
;  Revision : V1.00  2024/06/10
;===============================================================================

; <h> Code Options

;  <o.0..1> High Clock Source <0x03=> IHRC 16MHz <0x02=> External Crystal 4~16MHz <0x01=> External Crystal 32.768kHz <0x00=> External RC
CLOCKSRC_SET    EQU     0x03    ; {0xFFFB}

;  <o.0> Security (set by the code security page) <0x00=> Enable <0x01=> Disable
SECURITY_SET    EQU     0x01    ; {0xFFFC}

;  <o.4..5> Watchdog <0x03=> Always On <0x02=> Enable in Normal <0x00=> Disable
WATCHDOG_SET    EQU     0x30    ; {0xFFFC}

;  <o.0..2> LVD <0x07=> 1.8V Reset <0x06=> 2.0V Reset <0x05=> 2.4V Reset <0x04=> 2.7V Reset <0x03=> 3.6V Reset
LVDMODE_SET     EQU     0x05    ; {0xFFFD}

;  <o.2..3> High Fcpu <0x00=> Fhosc/1 <0x01=> Fhosc/2 <0x02=> Fhosc/4 <0x03=> Fhosc/8
HIGHFCPU_SET    EQU     0x04    ; {0xFFFB}

;  <o.6> Reset Pin <0x01=> Reset Pin <0x00=> P1.5 Input
RESETPIN_SET    EQU     0x40    ; {0xFFFD}

;  <o.7> Noise Filter <0x00=> Disable <0x01=> Enable
NOISEFILT_SET   EQU     0x80    ; {0xFFFE}
; </h>

;-------------------------------------------------------------------------------
; Option bytes: the last five bytes of the program ROM
;-------------------------------------------------------------------------------
                CSEG    AT      0xFFFB
                DB      CLOCKSRC_SET OR HIGHFCPU_SET OR 0xF0    ; OPT0 at 0xFFFB
                DB      SECURITY_SET OR WATCHDOG_SET OR 0xCE    ; OPT1 at 0xFFFC
                DB      LVDMODE_SET OR RESETPIN_SET OR 0xB8     ; OPT2 at 0xFFFD
                DB      NOISEFILT_SET OR 0x7F                   ; OPT3 at 0xFFFE
                DB      0xFF                                    ; reserved at 0xFFFF

; End of OPTIONS_QX8B3109.a51
