;===============================================================================
;  OPTIONS_QX8A6601.a51
;  Code option definitions for the Quarn QX8A6601
;  8-bit microcontroller, 32 KB program ROM.
;
;  Each option below is described by the comment line directly above it;
;  choose a setting by changing the value of the EQU line. The number in
;  braces is the ROM address of the option byte that holds the setting.
;
;  Revision : V1.01  2024/04/02
;===============================================================================

; <h> Code Options

;  <o.5..7> High Clock Source <0x07=> IHRC 16MHz <0x06=> IHRC 32MHz <0x05=> External Crystal 4~16MHz <0x04=> External Crystal 16~24MHz <0x03=> External Crystal 32.768kHz <0x01=> External RC
CLOCKSRC_SET    EQU     0xE0    ; {0x7FFB}

;  <o.7> Security <0x01=> Disable <0x00=> Enable
SECURITY_SET    EQU     0x80    ; {0x7FFC}

;  <o.0..1> Watchdog <0x03=> Always On <0x02=> Enable in Normal <0x00=> Disable
WATCHDOG_SET    EQU     0x03    ; {0x7FFC}

;  <o.4..5> LVD <0x03=> 1.8V Reset <0x02=> 2.4V Reset <0x01=> 2.7V Reset <0x00=> 3.6V Reset
LVDMODE_SET     EQU     0x20    ; {0x7FFD}

;  <o.0..1> High Fcpu <0x00=> Fhosc/1 <0x01=> Fhosc/2 <0x02=> Fhosc/4 <0x03=> Fhosc/8
HIGHFCPU_SET    EQU     0x00    ; {0x7FFB}

;  <o.2> Reset Pin <0x01=> Reset Pin <0x00=> P1.5 Input
RESETPIN_SET    EQU     0x04    ; {0x7FFD}

;  <o> Noise Filter <0x00=> Disable <0x01=> Enable
NOISEFILT_SET   EQU     0x01    ; {0x7FFE}
; </h>

;-------------------------------------------------------------------------------
; Option bytes: the last five bytes of the program ROM
;-------------------------------------------------------------------------------
                CSEG    AT      0x7FFB
                DB      CLOCKSRC_SET OR HIGHFCPU_SET OR 0x1C    ; OPT0 at 0x7FFB
                DB      WATCHDOG_SET OR SECURITY_SET OR 0x7C    ; OPT1 at 0x7FFC
                DB      LVDMODE_SET OR RESETPIN_SET OR 0xCB     ; OPT2 at 0x7FFD
                DB      NOISEFILT_SET OR 0xFE                   ; OPT3 at 0x7FFE
                DB      0xFF                                    ; reserved at 0x7FFF

; End of OPTIONS_QX8A6601.a51
