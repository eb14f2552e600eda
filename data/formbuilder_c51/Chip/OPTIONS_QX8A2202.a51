;===============================================================================
;  OPTIONS_QX8A2202.a51
;  Code option definitions for the Quarn QX8A2202 8-bit microcontroller,
;  8 KB program ROM. The chip shares the option byte layout of its family;
;  the definitions live in the family file named below.
;
;  Revision : V1.01  2023/11/20
;===============================================================================

#include <QX8A22XX.h>
