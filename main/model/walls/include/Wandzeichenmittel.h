// The drawing resources of the walls' plan (marking colours, pens and brushes, the default name),
// made once at program start and released at its end; the selectable elements take their
// marking pens, brushes and colours from them.
#pragma once
#include <windows.h>

#include <string>

struct tWandzeichenmittel {
    COLORREF Markierung = RGB(255, 0, 0);    // or the settings' red when it differs
    COLORREF Markierung2 = RGB(128, 0, 0);   // or half of each channel of the settings' red
    COLORREF Blau = RGB(0, 0, 255), Grau = RGB(210, 210, 210), Cyan = RGB(0, 255, 255), Gelb = RGB(255, 255, 0);
    HPEN MarkierStifte[4] = {};   // widths 0, 2, 3, 4 in the marking colour
    HPEN MarkierStift2 = nullptr;  // width 0 in the second marking colour
    HPEN GruenStifte[3] = {};     // widths 0, 2, 3
    HPEN BlauStifte[2] = {};      // widths 0, 2
    HPEN GrauStift = nullptr;
    HPEN MassstabStifte[4][2] = {};   // widths 1 .. 4: black, then RGB(192, 192, 192)
    HBRUSH MarkierPinsel = nullptr, MarkierSchraffur = nullptr, GelbPinsel = nullptr, GruenPinsel = nullptr,
           BlauPinsel = nullptr, GrauPinsel = nullptr, HellgrauSchraffur = nullptr, SchwarzSchraffur = nullptr;
    std::string Vorgabename;   // text 4264 "<unbenannt>"
};

// Makes the resources (once; the settings' red as it stands now) and hands the selectable
// elements their marking pens, brushes and colours. Released when the program ends.
const tWandzeichenmittel& WandzeichenmittelAnlegen();
// The resources, made on first use.
const tWandzeichenmittel& Wandzeichenmittel();
// Releases every pen and brush (the program's end; tests).
void WandzeichenmittelFreigeben();
