;===============================================================================
;  OPTIONS_QX8A2203.a51
;  Code option definitions for the Quarn QX8A2203
;  8-bit microcontroller, 4 KB program ROM.
;
;  Each option below is described by the comment line directly above it;
;  choose a setting by changing the value of the EQU line. The number in
;  braces is the ROM address of the option byte that holds the setting.
;
;  Revision : V1.00  2024/02/06
;===============================================================================

; <h> Code Options

;  <o.0..1> High Clock Source <0x03=> IHRC 16MHz <0x02=> External Crystal 4~16MHz <0x01=> External Crystal 32.768kHz <0x00=> External RC
CLOCKSRC_SET    EQU     0x03    ; {0x0FFB}

;  <o> Security <0x00=> Enable <0x01=> Disable
SECURITY_SET    EQU     0x01    ; {0x0FFC}

;  <o.4..5> Watchdog <0x03=> Always On <0x02=> Enable in Normal <0x00=> Disable
WATCHDOG_SET    EQU     0x30    ; {0x0FFC}

;  <o.0..2> LVD <0x07=> 1.8V Reset <0x06=> 2.4V Reset <0x05=> 2.7V Reset <0x04=> 3.6V Reset <0x03=> 2.4V Reset, 3.6V Flag
LVDMODE_SET     EQU     0x06    ; {0x0FFD}

;  <o.4..5> High Fcpu <0x00=> Fhosc/1 <0x01=> Fhosc/2 <0x02=> Fhosc/4 <0x03=> Fhosc/8
HIGHFCPU_SET    EQU     0x20    ; {0x0FFB}

;  <o.7> Reset Pin <0x01=> Reset Pin <0x00=> P1.5 Input
RESETPIN_SET    EQU     0x80    ; {0x0FFD}

;  <o.3> Noise Filter <0x00=> Disable <0x01=> Enable
NOISEFILT_SET   EQU     0x08    ; {0x0FFE}
; </h>

;-------------------------------------------------------------------------------
; Option bytes: the last five bytes of the program ROM
;-------------------------------------------------------------------------------
                CSEG    AT      0x0FFB
                DB      CLOCKSRC_SET OR HIGHFCPU_SET OR 0xCC    ; OPT0 at 0x0FFB
                DB      SECURITY_SET OR WATCHDOG_SET OR 0xCE    ; OPT1 at 0x0FFC
                DB      LVDMODE_SET OR RESETPIN_SET OR 0x78     ; OPT2 at 0x0FFD
                DB      NOISEFILT_SET OR 0xF7                   ; OPT3 at 0x0FFE
                DB      0xFF                                    ; reserved at 0x0FFF

; End of OPTIONS_QX8A2203.a51
