// 2D properties, component types, textures and ray-light records of walls and their face
// segments, each change one undo step (or none while recording is locked).
#include <algorithm>

#include "Bauteiltypen.h"
#include "Einstellungsgruppen.h"
#include "Geschoss.h"
#include "Segment.h"
#include "SegmentUndo.h"
#include "Urmauer.h"
#include "Wand.h"

namespace segmenteigenschaften_intern {

constexpr int32_t kTextWand = 16956;              // "Wand"
constexpr int32_t kTextBauteiltypZuweisen = 4682; // ": Bauteiltyp zuweisen"
constexpr int32_t kText2DDarstellung = 4688;      // "2D-Darstellung "
constexpr int32_t kText2DZuweisen = 4689;         // ", 2D-Darstellung zuweisen"
constexpr int32_t kTextTextur = 16994;            // "Textur"
constexpr int32_t kTextErsetzen = 17034;          // " ersetzen"
constexpr int32_t kTextLichtberechnung = 17068;   // " : Lichtberechnung ändern"

// The line-and-fill record of a component type's row (its first drawing style); false for an
// index without a row.
bool ZeileDesBauteiltyps(int32_t index, LinieUndFuellung& linie) {
    const std::vector<tBauteiltyp>& typen = Bauteiltypen();
    if (index < 0 || index >= static_cast<int32_t>(typen.size())) return false;
    const tBauteiltyp& t = typen[static_cast<size_t>(index)];
    linie.Linienart = t.Linienstil1;
    linie.Breite = t.Liniendicke1;
    std::copy(t.Linienfarbe1, t.Linienfarbe1 + 3, linie.Farbe);
    return true;
}

template <class F>
void JedesSegment(tkvUrmauer& m, F&& f) {
    for (tkvWand* w : m.dieWandseiten)
        for (int32_t i = 0; w && i < w->dieSegmente.Count; ++i) f(*w->Segment(i));
}

void NeuAufbauen(tkvSegment& s) {
    if (tkvUrmauer* m = s.dieMauer()) GeschossNeuAufbauen(m->dieGeschossVar, false);
}

}  // namespace segmenteigenschaften_intern

using namespace segmenteigenschaften_intern;

// ---- undo steps ----

tUndoSeg2DUebertragen::tUndoSeg2DUebertragen(tkvSegment* segment)
    : tUndoGenerischVeraendern(segment, kText2DDarstellung, kText2DZuweisen, nullptr) {
    Erfassen();
}

bool tUndoSeg2DUebertragen::UNDOREDOIntern(int32_t modus) {
    auto* s = dynamic_cast<tkvSegment*>(dasObjekt);
    if (!s) return false;
    const LinieUndFuellung linie = s->dieLinieUndFuellung;
    const int32_t typ = s->derBauteiltyp;
    const bool angewandt = s->BauteiltypAngewandt;
    if (modus == 0) {
        s->dieLinieUndFuellung = dieLinie;
        s->derBauteiltyp = Bauteiltyp;
        s->BauteiltypAngewandt = Angewandt != 0;
        s->SelbstInvalidieren();
    }
    dieLinie = linie;
    Bauteiltyp = typ;
    Angewandt = angewandt ? 1 : 0;
    return true;
}

tUndoSegLinientypUndFuellung::tUndoSegLinientypUndFuellung(tkvSegment* segment)
    : tUndoLinientypUndFuellung(OhneErfassen{}, segment, kTextWand, kTextBauteiltypZuweisen) {
    Erfassen();
}

bool tUndoSegLinientypUndFuellung::UNDOREDOIntern(int32_t modus) {
    auto* s = dynamic_cast<tkvSegment*>(dasObjekt);
    if (!s || !tUndoLinientypUndFuellung::UNDOREDOIntern(modus)) return false;
    const LinieUndFuellung linie = s->dieLinieUndFuellung;
    if (modus == 0) s->dieLinieUndFuellung = dieLinie;
    dieLinie = linie;
    return true;
}

tUndoTexSegment::tUndoTexSegment(tkvSegment* segment, bool stuecke)
    : tUndoGenerischVeraendern(segment, kTextTextur, kTextErsetzen, nullptr), Stuecke(stuecke) {
    Erfassen();
}

bool tUndoTexSegment::UNDOREDOIntern(int32_t modus) {
    auto* s = dynamic_cast<tkvSegment*>(dasObjekt);
    if (!s) return false;
    const tTexturSatz t = s->dieTexProps;
    if (modus == 0) {
        NeuAufbauen(*s);
        s->dieTexProps = dieTextur;
        s->EventAusloesen(32, 0);
        if (tkvUrmauer* m = s->dieMauer()) m->EventAusloesen(32, 0);
    }
    dieTextur = t;
    return true;
}

tUndoSegmentSetzeRLInfo::tUndoSegmentSetzeRLInfo(tkvSegment* segment)
    : tUndoGenerischVeraendern(segment, segment ? segment->UndoResID() : 0, kTextLichtberechnung, nullptr) {
    Erfassen();
}

bool tUndoSegmentSetzeRLInfo::UNDOREDOIntern(int32_t modus) {
    auto* s = dynamic_cast<tkvSegment*>(dasObjekt);
    if (!s) return false;
    const uint8_t m = s->dieTexProps.RLModus;
    const float w = s->dieTexProps.RLWert;
    if (modus == 0) s->SetzeRLInfo(Modus, Wert, false);
    Modus = m;
    Wert = w;
    return true;
}

tUndoWandLinientypUndFuellung::tUndoWandLinientypUndFuellung(tkvUrmauer* mauer, int32_t textResID,
                                                             int32_t zusatzResID)
    : tUndoLinientypUndFuellung(OhneErfassen{}, mauer, textResID, zusatzResID) {
    Erfassen();
}

bool tUndoWandLinientypUndFuellung::UNDOREDOIntern(int32_t modus) {
    auto* m = dynamic_cast<tkvUrmauer*>(dasObjekt);
    if (!m || !tUndoLinientypUndFuellung::UNDOREDOIntern(modus)) return false;
    std::vector<tSegmentZustand> jetzt;
    JedesSegment(*m, [&](tkvSegment& s) {
        jetzt.push_back({&s, s.derBauteiltyp, static_cast<uint8_t>(s.BauteiltypAngewandt), s.dieLinieUndFuellung});
    });
    if (modus == 0)
        for (const tSegmentZustand& z : dieSegmente) {
            // Only segments the wall still holds: a rebuild may have replaced others.
            if (std::none_of(jetzt.begin(), jetzt.end(), [&](const tSegmentZustand& j) { return j.Segment == z.Segment; }))
                continue;
            z.Segment->derBauteiltyp = z.Bauteiltyp;
            z.Segment->BauteiltypAngewandt = z.Angewandt != 0;
            z.Segment->dieLinieUndFuellung = z.Linie;
            z.Segment->SelbstInvalidieren();
        }
    dieSegmente = std::move(jetzt);
    return true;
}

// ---- segments ----

void tkvSegment::Eigenschaften2DSetzenEX(const void* quelle, int32_t) {
    const auto* andere = dynamic_cast<const tkvSegment*>(static_cast<const tkvSelektierbares*>(quelle));
    if (!andere) return;
    UndoschrittVersuchen([&] { return new tUndoSeg2DUebertragen(this); });
    if (Extras().EigenschaftenAuchBTT) derBauteiltyp = andere->derBauteiltyp;
    BauteiltypAngewandt = andere->BauteiltypAngewandt;
    dieLinieUndFuellung = andere->dieLinieUndFuellung;
}

void tkvSegment::SetzeLinientypUndFuellung(int32_t typ, bool, bool mitUndo) {
    if (mitUndo) UndoschrittVersuchen([&] { return new tUndoSegLinientypUndFuellung(this); });
    derBauteiltyp = typ;
    ZeileDesBauteiltyps(typ, dieLinieUndFuellung);
}

void tkvSegment::SetzeRLInfo(uint8_t modus, float wert, bool mitUndo) {
    if (dieTexProps.RLModus == modus && dieTexProps.RLWert == wert) return;
    if (mitUndo) UndoschrittVersuchen([&] { return new tUndoSegmentSetzeRLInfo(this); });
    dieTexProps.RLModus = modus;
    dieTexProps.RLWert = wert;
    NeuAufbauen(*this);
}

void tkvSegment::UndoTexturMerkenEX(bool stuecke) {
    if (TexturGemerkt) return;
    UndoschrittVersuchen([&] { return new tUndoTexSegment(this, stuecke); });
    TexturGemerkt = true;
}

// ---- walls ----

void tkvUrmauer::SetzeLinientypUndFuellung(int32_t typ, bool flag2D, bool mitUndo) {
    if (mitUndo)
        UndoschrittVersuchen([&] { return new tUndoWandLinientypUndFuellung(this, kTextWand, kTextBauteiltypZuweisen); });
    LinieUndFuellung zeile;
    const bool hatZeile = ZeileDesBauteiltyps(typ, zeile);
    JedesSegment(*this, [&](tkvSegment& s) {
        s.derBauteiltyp = typ;
        if (hatZeile) s.dieLinieUndFuellung = zeile;
        s.SelbstInvalidieren();
    });
    derBauteiltyp = typ;
    BauteiltypAngewandt = flag2D;
}

void tkvUrmauer::Eigenschaften2DSetzenEX(const void* quelle, int32_t) {
    const auto* andere = dynamic_cast<const tkvUrmauer*>(static_cast<const tkvSelektierbares*>(quelle));
    if (!andere) return;
    UndoschrittVersuchen([&] { return new tUndoWandLinientypUndFuellung(this, kText2DDarstellung, kText2DZuweisen); });
    if (Extras().EigenschaftenAuchBTT) BauteiltypAngewandt = andere->BauteiltypAngewandt;
    derBauteiltyp = andere->derBauteiltyp;
}
