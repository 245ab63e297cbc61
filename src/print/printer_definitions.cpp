// The complete printer definitions, one row per definition with the models that use it.
#include "print/printer_definitions.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "print/printer_models.h"
#include "print/template_notation.h"

namespace print {
namespace {

// One definition as written: the model indices that share it, the block (colourCount,
// reverseBits, shiftLeft, orMask, addend, escapeByte, bitsPerByte, pinsPerPass,
// horizontalDpi, verticalDpi) and the non-empty templates in the notation of
// template_notation.h. The row number (from 1) is the definition's id.
struct DefinitionRow {
  // Decimal model indices separated by commas or blanks. The text must begin with a digit, because
  // buildStore parses a number before it skips any separators. Each index belongs in one row only:
  // "1, 14, 16, 21" in row 2 makes those four models share id 2, and a repeat in a later row would
  // take the model over.
  const char* models;
  // Filled by position, so the ten numbers must keep the field order of DefinitionBlock. Row 19,
  // for example, asks for reversed bits and an addend of 0x20 with 6 dots a byte, while row 45
  // leaves the addend at 0 and has 0x03 sent twice.
  DefinitionBlock block;
  // The digit after "s" is the TemplateRole. Roles left out here are empty templates, but each
  // must still have its terminator once decoded, because templateOf finds a role by counting
  // terminators.
  const char* templates;
};

// The position in the table is the identity: buildStore gives row + 1 as the id, and the numbers
// in the trailing comments only help the reader. A row inserted in the middle renumbers the rows
// after it, so a new one belongs at the end, together with a larger DEFINITION_COUNT. Too many
// rows do not compile; too few do, and leave null strings in the last rows, which buildStore would
// then read.
constexpr DefinitionRow DEFINITION_ROWS[DEFINITION_COUNT] = {
    {"0", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 84, 84},
     "s4 {ESC}K<CL>; s5 {0D}{0A}; s6 {0C}"},  // 1
    {"1, 14, 16, 21", {2, 1, 0, 0x00, 0x00, 0x00, 8, 8, 80, 72},
     "s2 {ESC}T14; s3 {ESC}T18; s4 {ESC}N{ESC}S<C4>; s5 {0D}{0A}; s6 {0C}"},  // 2
    {"2, 3, 6", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 120, 120},
     "s4 {ESC}*L<CL>; s5 {0D}{0A}; s6 {0C}"},  // 3
    {"4, 5", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 120, 72},
     "s4 {ESC}L<CL>; s5 {0D}{0A}; s6 {0C}"},  // 4
    {"7, 8", {2, 0, 0, 0x40, 0x00, 0x00, 6, 6, 72, 72},
     "s2 {ESC}G; s3 {ESC}P; s6 {0C}"},  // 5
    {"9", {2, 0, 0, 0x40, 0x00, 0x00, 6, 6, 72, 72},
     "s2 {ESC}L; s3 {ESC}M; s6 {0C}"},  // 6
    {"10", {2, 1, 0, 0x00, 0x00, 0x00, 8, 8, 72, 72},
     "s4 {ESC}n{ESC}T16{0D}{0A}{ESC}G<C4>; s6 {0C}"},  // 7
    {"11, 37, 38, 55, 59, 69, 70, 71, 72, 73, 78, 84, 90, 95, 113", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 100, 100},
     "s0 {ESC}*t<R>R; s2 {ESC}*r1A; s3 {ESC}*rB; s4 {ESC}*b<W>W; s6 {0C}; s7 {ESC}*p<X>x<Y>Y; s8 {ESC}E"},  // 8
    {"12, 13", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 72, 60},
     "s4 {ESC}K<CL>; s5 {0D}{0A}; s6 {0C}"},  // 9
    {"15", {2, 1, 0, 0x00, 0x00, 0x00, 8, 8, 80, 72},
     "s2 {ESC}T16{ESC}[; s3 {ESC}T18{ESC}]; s4 {ESC}N{ESC}S<C4>; s5 {0D}{0A}; s6 {0C}"},  // 10
    {"17", {2, 1, 0, 0x00, 0x00, 0x00, 8, 8, 72, 72},
     "s4 {ESC}%{01}{ESC}G<C4>; s5 {ESC}{00}; s6 {0C}"},  // 11
    {"18", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 216},
     "s4 {ESC}K<CL>; s6 {0C}"},  // 12
    {"19", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 60, 60},
     "s4 {ESC}*{00}<CL>; s6 {0C}"},  // 13
    {"20", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 180, 180},
     "s4 {ESC}>{0D}{0A}{ESC}{3B}<C4>; s5 {ESC}<"},  // 14
    {"22", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 180, 180},
     "s0 {ESC}{40}{0D}; s1 {ESC}{40}{0D}; s2 {ESC}3{18}; s3 {ESC}3$; s4 {ESC}*'<CL>; s5 {0D}{0A}; s6 {0C}; s7 12:{ESC}:{ESC}X<XC>{00}{7C}{7C}15:{ESC}A{04}<YF>"},  // 15
    {"23", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 100, 100},
     "s6 {0C}; s8 {ESC}c"},  // 16
    {"24", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 100, 100},
     "s4 {ESC}[<W>{3B}<W>{3B}<R>.r; s6 {0C}; s7 {ESC}[<X>{60}{ESC}[<Y>d; s8 {ESC}c"},  // 17
    {"25, 74", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s2 {ESC}3{18}; s3 {ESC}3$; s4 {ESC}K<CL>; s5 {0D}{0A}"},  // 18
    {"26", {2, 1, 0, 0x00, 0x20, 0x00, 6, 6, 72, 72},
     "s4 {ESC}%0; s5 {0D}{0A}; s6 {0C}"},  // 19
    {"27", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 72, 72},
     "s0 {ESC}~5{01}; s4 {ESC}*{05}<CL>; s6 {0C}"},  // 20
    {"28, 29", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 72, 60},
     "s4 {ESC}K<CL>; s5 {0A}{0D}; s6 {0C}; s8 {ESC}{40}"},  // 21
    {"30", {2, 0, 0, 0x00, 0x00, 0x00, 6, 24, 180, 180},
     "s0 {ESC}{0D}P{ESC}{0B}{09}{ESC}{09}{0C}; s1 {ESC}{0D}P; s2 {ESC}{1E}{07}; s3 {0D}{0A}; s4 {ESC}{3B}<C4>; s5 {0D}{0A}{ESC}{09}{0C}; s6 {0C}"},  // 22
    {"31", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 120, 144},
     "s0 {ESC}{40}; s2 {0D}{0A}; s4 {ESC}Y<CL>; s5 {0D}{0A}; s6 {0C}; s8 {ESC}{40}"},  // 23
    {"32", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 75, 75},
     "s4 {ESC}K<CL>; s6 {0C}; s7 {40}MA{20}<X>{3B}{40}VMA{20}<Y>{3B}; s8 {40}RESET{3B}"},  // 24
    {"33, 34, 35", {2, 1, 0, 0x00, 0x3F, 0x00, 6, 6, 144, 72},
     "s2 {ESC}P1q; s3 {ESC}\\-"},  // 25
    {"36", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 72, 72},
     "s2 {ESC}3{0E}; s3 {ESC}2; s4 {ESC}L<CL>; s5 {0D}{0A}"},  // 26
    {"39", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 80, 96},
     "s0 {ESC}6; s4 {ESC}*{00}<CL>; s6 {0C}; s8 {ESC}{40}"},  // 27
    {"40", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s0 {ESC}{40}; s4 {ESC}*{00}<CL>; s6 {0C}; s8 {ESC}{40}"},  // 28
    {"41, 42, 43, 93, 94, 108", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s0 {ESC}{40}; s4 {ESC}K<CL>; s6 {0C}; s8 {ESC}{40}"},  // 29
    {"44", {8, 0, 0, 0x00, 0x00, 0x00, 8, 24, 180, 180},
     "s0 {ESC}{40}{0D}; s1 {ESC}{40}{0D}; s2 {ESC}3{18}; s3 {ESC}3$; s4 {ESC}*'<CL>; s5 {0D}{0A}; s6 {0C}; s7 15:{ESC}g{ESC}l<XC>{7C}{7C}15:{ESC}A{04}<YF>"},  // 30
    {"45", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 180, 180},
     "s0 {ESC}{40}{0D}; s1 {ESC}{40}{0D}; s2 {ESC}3{18}; s3 {ESC}3$; s4 {ESC}*'<CL>; s5 {0D}{0A}; s6 {0C}; s7 15:{ESC}g{ESC}l<XC>{7C}{7C}15:{ESC}A{04}<YF>"},  // 31
    {"46, 103, 104, 105, 109", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s2 {ESC}A{08}; s3 {ESC}2; s4 {ESC}K<CL>; s5 {0D}{0A}; s6 {0C}; s8 {ESC}{40}"},  // 32
    {"47", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s0 {ESC}{40}; s2 {0D}{0A}; s4 {ESC}K<CL>; s5 {0D}; s6 {0C}; s8 {ESC}{40}"},  // 33
    {"48", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s0 {ESC}{40}; s2 {0D}{0A}; s4 {ESC}K<CL>; s6 {0C}; s8 {ESC}{40}"},  // 34
    {"49, 50, 51", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 90, 180},
     "s4 {ESC}*&<CL>; s6 {0C}"},  // 35
    {"52", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 120, 72},
     "s0 {ESC}{40}; s2 {ESC}A{08}; s3 {ESC}2; s4 {ESC}L<CL>; s5 {0D}{0A}; s6 {0C}; s7 160:{ESC}$<X>{7C}{7C}12:{ESC}A{06}; s8 {ESC}{40}"},  // 36
    {"53, 54", {2, 1, 0, 0x40, 0x00, 0x00, 6, 6, 72, 72},
     "s2 {ESC}[1q; s3 {ESC}[0q; s4 {ESC}P; s5 {0A}{ESC}\\"},  // 37
    {"56", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 150, 150},
     "s0 {ESC}*t<R>R; s2 {ESC}*r1A; s3 {ESC}*rB; s4 {ESC}*b<W>W; s6 {0C}; s7 300:{ESC}*p<X>x{7C}{7C}300:{ESC}*p<Y>Y; s8 {ESC}E"},  // 38
    {"57", {16, 0, 0, 0x00, 0x00, 0x00, 8, 1, 180, 180},
     "s0 {ESC}*t<R>R{ESC}*r<U1>U<T>; s2 {ESC}*r1A; s3 {ESC}*rB; s4 {ESC}*b<W><S>; s6 {0C}; s7 720:{ESC}&a<X>h{7C}{7C}720:<Y>V; s8 {ESC}E"},  // 39
    {"58", {16, 0, 0, 0x00, 0x00, 0x00, 8, 1, 180, 180},
     "s0 {ESC}*t<R>R{ESC}*v18W<Z><T>; s2 {ESC}*r1A; s3 {ESC}*rB; s4 {ESC}*b<W><S>; s6 {0C}; s7 720:{ESC}&a<X>h{7C}{7C}720:<Y>V; s8 {ESC}E"},  // 40
    {"60", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 100, 100},
     "s0 {ESC}*r640S; s2 {ESC}*rA; s3 {ESC}*rB; s4 {ESC}*b<W>W; s6 {0C}; s8 {ESC}E"},  // 41
    {"61", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 120, 72},
     "s2 {ESC}A{08}; s3 {ESC}2; s4 {ESC}L<CL>; s5 {0D}{0A}; s6 {0C}"},  // 42
    {"62", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 180, 180},
     "s2 {ESC}3{18}; s3 {ESC}3$; s4 {ESC}*'<CL>; s5 {0D}{0A}; s6 {0C}; s7 10:<XC>{7C}{7C}8:{ESC}A{08}"},  // 43
    {"63", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 60},
     "s0 {ESC}6{ESC}8; s4 {ESC}n{02}{ESC}K<CL>; s6 {0C}"},  // 44
    {"64, 65, 66, 67", {2, 1, 0, 0x00, 0x00, 0x03, 7, 7, 84, 84},
     "s4 {03}; s5 {03}{0E}{03}{02}; s6 {0C}; s8 {02}"},  // 45
    {"68", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 60},
     "s0 {ESC}/{ESC}Q; s1 {0E}{0D}P; s4 {ESC}*0<CL>; s6 {0C}"},  // 46
    {"75, 96", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s4 {ESC}K<CL>; s6 {0C}"},  // 47
    {"76, 77", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 60},
     "s0 {FS}{40}{FS}I{01}; s1 {FS}{40}; s2 {0D}{0A}; s4 {ESC}*{00}<CL>; s5 {0D}{0A}; s6 {0C}; s8 {FS}{40}"},  // 48
    {"79, 80", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s0 {ESC}6; s1 {ESC}{40}; s4 {ESC}K<CL>; s6 {0C}; s8 {ESC}{40}"},  // 49
    {"81", {2, 1, 0, 0x00, 0x00, 0x03, 7, 7, 60, 144},
     "s2 {ESC}A{03}; s4 {03}; s5 {03}{0E}{03}{02}; s6 {0C}"},  // 50
    {"82", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 144},
     "s0 {ESC}6{18}; s1 {18}; s2 {0D}{0A}; s4 {ESC}K<CL>; s5 {0D}{0A}; s6 {0C}; s8 {18}"},  // 51
    {"83", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 60},
     "s4 {ESC}*{00}<CL>; s6 {0C}"},  // 52
    {"85", {2, 1, 0, 0x00, 0x00, 0x03, 7, 7, 72, 72},
     "s2 {FS}<WB>; s4 {03}; s5 {03}{0E}{03}{02}; s6 {0C}"},  // 53
    {"86, 89", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 144},
     "s4 {ESC}K<CL>; s6 {0C}"},  // 54
    {"87, 88", {2, 1, 0, 0x00, 0x00, 0x03, 7, 7, 72, 72},
     "s4 {FS}{03}; s5 {03}{0E}{03}{02}; s6 {0C}"},  // 55
    {"91", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 120, 72},
     "s0 {ESC}{40}{0D}; s2 {ESC}A{08}; s3 {ESC}2; s4 {ESC}L<CL>; s5 {0D}{0A}; s6 {0C}; s7 15:{ESC}g{ESC}l<XC>{7C}{7C}12:{ESC}A{06}<YF>; s8 {ESC}{40}"},  // 56
    {"92", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 60},
     "s4 {ESC}*{00}<CL>"},  // 57
    {"97", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 100, 100},
     "s0 {ESC}[5{3B}1r{ESC}*t<R>R; s1 {ESC}[1{3B}1r; s2 {ESC}*r1A; s3 {ESC}*rB; s4 {ESC}*b<W>W; s6 {0C}; s7 {ESC}*p<X>x<Y>Y; s8 {ESC}E"},  // 58
    {"98", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 75, 75},
     "s0 {ESC}*S22*; s2 {ESC}*r1*; s3 {ESC}*E; s4 {ESC}*b<W>*; s6 {0C}; s7 {ESC}*H<X>*{ESC}*V<Y>*"},  // 59
    {"99", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 100, 100},
     "s0 {ESC}{12}Q3{20}; s1 {ESC}{1F}{0D}{ESC}{1E}{09}; s2 {ESC}{12}{20}-14{20}{ESC}{12}{0A}-57{20}; s3 {ESC}{12}{20}+14{20}{ESC}{12}{0A}+57{20}; s4 {ESC}{12}{0A}+3{20}{ESC}{12}G3,<C>,1,3,1,,{40}; s6 {0C}; s7 {ESC}{12}H<X>{20}{ESC}{12}V<Y>{20}"},  // 60
    {"100", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 300, 300},
     "s0 {ESC}{12}Q3{20}; s1 {ESC}{1F}{0D}{ESC}{1E}{09}; s2 {ESC}{12}{20}-14{20}{ESC}{12}{0A}-57{20}; s3 {ESC}{12}{20}+14{20}{ESC}{12}{0A}+57{20}; s4 {ESC}{12}{0A}+1{20}{ESC}{12}G3,<C>,1,1,1,,{40}; s6 {0C}; s7 {ESC}{12}H<X>{20}{ESC}{12}V<Y>{20}"},  // 61
    {"101", {2, 1, 0, 0x00, 0x80, 0x00, 7, 7, 60, 60},
     "s4 {08}; s5 {0F}{0A}{0D}; s6 {0C}"},  // 62
    {"102", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 60},
     "s0 {ESC}{40}; s4 {ESC}K<CL>; s5 {0D}{0A}"},  // 63
    {"106", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 60, 180},
     "s0 {ESC}{40}; s2 {ESC}x{01}; s3 {ESC}x{00}; s4 {ESC}*{20}<CL>; s6 {0C}; s8 {ESC}{40}"},  // 64
    {"107", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s0 {ESC}{40}; s4 {ESC}*{20}<CL>; s6 {0C}; s8 {ESC}{40}"},  // 65
    {"110", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s0 {ESC}Q; s4 {ESC}K<CL>; s6 {0C}; s8 {ESC}Q"},  // 66
    {"111, 112", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 72, 144},
     "s4 {ESC}n<CL>"},  // 67
    {"114", {2, 1, 1, 0x80, 0x00, 0x00, 7, 7, 60, 72},
     "s4 {12}; s5 {1E}"},  // 68
    {"115", {2, 1, 0, 0x00, 0x00, 0x00, 8, 16, 120, 144},
     "s2 {0D}{0A}; s4 {ESC}I<CH>; s5 {0D}{0A}"},  // 69
    {"116, 117", {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72},
     "s4 {ESC}K<CL>; s5 {0D}{0A}; s6 {0C}"},  // 70
    {"118", {2, 0, 0, 0x00, 0x00, 0x00, 8, 24, 180, 180},
     "s0 {14}{ESC}{15}{ESC}:; s4 {ESC}I<CH>; s6 {0C}"},  // 71
    {"119", {2, 0, 0, 0x00, 0x00, 0x00, 6, 24, 180, 180},
     "s2 {ESC}L07; s3 {ESC}L08; s4 {ESC}{3B}<C4>; s5 {0D}{0A}; s6 {0C}; s8 {ESC}{1A}I"},  // 72
    {"120", {2, 0, 0, 0x00, 0x00, 0x00, 6, 8, 180, 180},
     "s2 {ESC}L02; s3 {ESC}L08; s4 {ESC}{3B}<C4>; s5 {0D}{0A}; s6 {0C}; s8 {ESC}{1A}I"},  // 73
    {"121, 122", {2, 0, 0, 0x00, 0x00, 0x00, 6, 24, 180, 180},
     "s4 {ESC}>{ESC}{3B}<C4>; s5 {ESC}<<C>; s6 {0C}"},  // 74
    {"123", {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 100, 100},
     "s2 {ESC}*r1A; s3 {ESC}*rB; s4 {ESC}*b<W>W; s6 {0C}; s7 {ESC}*z<X>,<Y>Z"},  // 75
};

// Owns the decoded bytes that the definitions point into, so the two arrays must live and move
// together. Moving a store hands over the vectors' buffers and keeps the pointers right, whereas a
// copy would have definitions that still point into the original's buffers.
struct DefinitionStore {
  // Element i backs definitions[i].templates. It must not grow or be reassigned once that pointer
  // is taken, since a reallocation would leave the pointer dangling.
  std::vector<uint8_t> bytes[DEFINITION_COUNT];
  PrinterDefinition definitions[DEFINITION_COUNT];
  // Indexed by model; 0 means that no row names the model, which is why ids start at 1. A byte is
  // enough for ids up to 255.
  uint8_t idOfModel[PRINTER_MODEL_COUNT] = {};
};

// Decodes the rows once. A row whose notation does not decode keeps empty templates
// (the tests check that every row decodes and every model has exactly one row).
DefinitionStore buildStore() {
  // The vectors start empty and idOfModel starts at zero, so a model that the loop below never
  // meets keeps 0.
  DefinitionStore store;
  for (int row = 0; row < DEFINITION_COUNT; ++row) {
    std::vector<uint8_t>& bytes = store.bytes[row];
    // On failure the bytes are replaced by nine bare terminators, which are nine empty templates.
    // templateOf can then still step to each role, and templatesLength becomes 9. The row keeps
    // its id, its block and its models.
    if (!decodeTemplateList(DEFINITION_ROWS[row].templates, bytes)) {
      bytes.assign(TEMPLATE_COUNT, TEMPLATE_END);
    }
    // Taken only now that the bytes are final, because data() and size() must describe the
    // finished buffer. The two casts narrow to 16 bits, so the templates of one row must stay
    // below 65536 bytes. The literal 16 fills constant16.
    store.definitions[row] = PrinterDefinition{
        bytes.data(), static_cast<uint16_t>(row + 1), static_cast<uint16_t>(bytes.size()), 16,
        DEFINITION_ROWS[row].block};
    std::string_view models = DEFINITION_ROWS[row].models;
    // Each round takes one number and the separators after it. With "1, 14, 16, 21" the first
    // round parses 1, drops that digit, then the comma and the blank, and leaves "14, 16, 21"; the
    // fourth round leaves nothing and the loop ends.
    while (!models.empty()) {
      int model = -1;
      // from_chars needs no terminator and does not skip leading blanks, so the separators have to
      // be gone before it runs. If it finds no number, it leaves model at -1.
      auto [next, error] = std::from_chars(models.data(), models.data() + models.size(), model);
      // The break is also what ends the loop on bad text: from_chars then returns its start
      // pointer, so nothing would be removed and the same characters would be parsed again
      // forever. It gives up only the rest of this row's list; models stored before it keep their
      // id. The range test keeps the write below inside idOfModel.
      if (error != std::errc() || model < 0 || model >= PRINTER_MODEL_COUNT) break;
      store.idOfModel[model] = static_cast<uint8_t>(row + 1);
      // next points just behind the last digit, so the difference is the number of digits used,
      // such as 2 for "14".
      models.remove_prefix(static_cast<size_t>(next - models.data()));
      while (!models.empty() && (models.front() == ',' || models.front() == ' '))
        models.remove_prefix(1);
    }
  }
  return store;
}

// The static is built on the first call and C++ guarantees that this happens once, even with
// several threads. After that the store is constant and lasts until the program ends, so the
// pointers handed out by definitionById stay valid and callers must not free them.
const DefinitionStore& store() {
  static const DefinitionStore built = buildStore();
  return built;
}

}  // namespace

// Ids count from 1 and the array from 0, hence the - 1. Rejecting 0 matters beyond bad input, as
// it is what definitionIdForModel returns when there is no definition.
const PrinterDefinition* definitionById(int id) {
  if (id < 1 || id > DEFINITION_COUNT) return nullptr;
  return &store().definitions[id - 1];
}

// The result is also 0 for a valid index that no row lists, so callers should test for 0 and not
// just check the index beforehand.
int definitionIdForModel(int modelIndex) {
  if (modelIndex < 0 || modelIndex >= PRINTER_MODEL_COUNT) return 0;
  return store().idOfModel[modelIndex];
}

// Needs no range test of its own: a 0 from the lookup falls outside the ids and comes back as
// nullptr. Model 46, the default printer, is listed in row 32 and so yields definition 32.
const PrinterDefinition* definitionForModel(int modelIndex) {
  return definitionById(definitionIdForModel(modelIndex));
}

// Walks over one terminator for each role before the wanted one. Where s0 to s3 are empty, role 4
// starts at offset 4, behind four terminators. The result carries no length: the template runs to
// the next TEMPLATE_END, and an empty one begins on it. This works only while 0xFF never occurs
// inside a template. A role of 9 or more gives the end of the buffer, which must not be read.
const uint8_t* templateOf(const PrinterDefinition& definition, int role) {
  const uint8_t* p = definition.templates;
  const uint8_t* end = definition.templates + definition.templatesLength;
  for (int r = 0; r < role && p < end; ++r) {
    while (p < end && *p != TEMPLATE_END) ++p;
    // Steps over the terminator itself. Without this the next round would stop on the same byte
    // and each role would give the same place.
    if (p < end) ++p;
  }
  return p;
}

}  // namespace print
