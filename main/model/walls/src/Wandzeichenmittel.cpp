#include "Wandzeichenmittel.h"

#include "Einstellungsgruppen.h"
#include "ResTexte.h"
#include "Selektierbares.h"

namespace wandzeichenmittel_intern {

tWandzeichenmittel* gMittel = nullptr;

// Released at the program's end, pens and brushes with it.
struct tFreigabe {
    ~tFreigabe() { WandzeichenmittelFreigeben(); }
} gFreigabe;

HPEN Stift(int breite, COLORREF farbe) { return CreatePen(PS_SOLID, breite, farbe); }

void Anlegen(tWandzeichenmittel& m) {
    const COLORREF rot = Extras().RoteFarbe;
    if (rot != RGB(255, 0, 0)) {
        m.Markierung = rot;
        m.Markierung2 = RGB(GetRValue(rot) / 2, GetGValue(rot) / 2, GetBValue(rot) / 2);
    }
    const int breiten[4] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) m.MarkierStifte[i] = Stift(breiten[i], m.Markierung);
    m.MarkierStift2 = Stift(0, m.Markierung2);
    for (int i = 0; i < 3; ++i) m.GruenStifte[i] = Stift(breiten[i], RGB(0, 255, 0));
    m.BlauStifte[0] = Stift(0, m.Blau);
    m.BlauStifte[1] = Stift(2, m.Blau);
    m.GrauStift = Stift(0, m.Grau);
    for (int i = 0; i < 4; ++i) {
        m.MassstabStifte[i][0] = Stift(i + 1, RGB(0, 0, 0));
        m.MassstabStifte[i][1] = Stift(i + 1, RGB(192, 192, 192));
    }
    m.MarkierPinsel = CreateSolidBrush(m.Markierung);
    m.MarkierSchraffur = CreateHatchBrush(HS_BDIAGONAL, m.Markierung);   // bottom left to top right
    m.GelbPinsel = CreateSolidBrush(m.Gelb);
    m.GruenPinsel = CreateSolidBrush(RGB(0, 255, 0));
    m.BlauPinsel = CreateSolidBrush(m.Blau);
    m.GrauPinsel = CreateSolidBrush(m.Grau);
    m.HellgrauSchraffur = CreateHatchBrush(HS_BDIAGONAL, RGB(192, 192, 192));
    m.SchwarzSchraffur = CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0));
    char name[64] = {};
    ResTextLaden(name, sizeof name, 4264);
    m.Vorgabename = name;
}

template <class H>
void Weg(H& h) {
    if (h) DeleteObject(h);
    h = nullptr;
}

}  // namespace wandzeichenmittel_intern

const tWandzeichenmittel& WandzeichenmittelAnlegen() {
    using namespace wandzeichenmittel_intern;
    if (gMittel) return *gMittel;
    gMittel = new tWandzeichenmittel;
    Anlegen(*gMittel);
    // The selection in the marking colour's thin pen and solid brush, transfer targets in blue.
    MarkierungsfarbenAktualisieren(gMittel->MarkierStifte[0], gMittel->BlauStifte[0], gMittel->MarkierPinsel,
                                   gMittel->BlauPinsel, RGB(255, 0, 0), gMittel->Blau);
    return *gMittel;
}

const tWandzeichenmittel& Wandzeichenmittel() { return WandzeichenmittelAnlegen(); }

void WandzeichenmittelFreigeben() {
    using namespace wandzeichenmittel_intern;
    if (!gMittel) return;
    // The elements forget the pens unless someone installed others meanwhile.
    if (GemeinsamerMarkierungsstift(0) == gMittel->MarkierStifte[0])
        MarkierungsfarbenAktualisieren(nullptr, nullptr, nullptr, nullptr, RGB(255, 0, 0), RGB(0, 0, 255));
    tWandzeichenmittel& m = *gMittel;
    for (HPEN& h : m.MarkierStifte) Weg(h);
    Weg(m.MarkierStift2);
    for (HPEN& h : m.GruenStifte) Weg(h);
    for (HPEN& h : m.BlauStifte) Weg(h);
    Weg(m.GrauStift);
    for (auto& paar : m.MassstabStifte)
        for (HPEN& h : paar) Weg(h);
    for (HBRUSH* h : {&m.MarkierPinsel, &m.MarkierSchraffur, &m.GelbPinsel, &m.GruenPinsel, &m.BlauPinsel,
                      &m.GrauPinsel, &m.HellgrauSchraffur, &m.SchwarzSchraffur})
        Weg(*h);
    delete gMittel;
    gMittel = nullptr;
}
