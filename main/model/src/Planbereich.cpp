// The program's plan sheet and its undo step.
#include "Planbereich.h"

#include <algorithm>
#include <utility>

#include "Weltbetrachter.h"

namespace {

tPlanblatt& Blatt() {
    static tPlanblatt blatt = [] {
        tPlanblatt b;
        b.Ecken[0] = {0, 0};
        b.Ecken[1] = {10, 0};
        b.Ecken[2] = {10, 10};
        b.Ecken[3] = {0, 10};
        return b;
    }();
    return blatt;
}

uint8_t g_clipmodus = 0;

constexpr int32_t kTextBlatt = 16978;       // "Blatt"
constexpr int32_t kZusatzVerschieben = 17010;  // " verschieben"

}  // namespace

const tPlanblatt& Planblatt() { return Blatt(); }

void PlanmassstabSetzen(float massstab, uint8_t laengeneinheit) {
    Blatt().Massstab = massstab;
    Blatt().Laengeneinheit = laengeneinheit;
}

void HolePlanbereich(tBereichF& bereich) { bereich = Blatt().Bereich; }

void PlanbereichMitte(tV2& mitte) {
    const tBereichF& b = Blatt().Bereich;
    mitte = {b.x + b.breite / 2, b.y + b.hoehe / 2};
}

void SetzePlanbereich(float x, float y, float breite, float hoehe) {
    tPlanblatt& b = Blatt();
    b.Bereich = {x, y, breite, hoehe};
    b.Ecken[0] = {x, y};
    b.Ecken[1] = {x + breite, y};
    b.Ecken[2] = {x + breite, y + hoehe};
    b.Ecken[3] = {x, y + hoehe};
}

void SetzePlanbereichPosition(float x, float y) {
    const tBereichF& b = Blatt().Bereich;
    SetzePlanbereich(x, y, b.breite, b.hoehe);
}

void PlanbereichZentrieren(const tV2& mitte) {
    const tBereichF& b = Blatt().Bereich;
    SetzePlanbereichPosition(mitte.x - b.breite / 2, mitte.y - b.hoehe / 2);
}

void PlanbereichVerschieben(float dx, float dy) {
    const tBereichF& b = Blatt().Bereich;
    SetzePlanbereichPosition(b.x + dx, b.y + dy);
}

void PlanbereichUndoEintragen() {
    if (UndoRedoLaeuft()) return;
    try {
        EinzelnenUndoschrittEintragen(new tUNDOWeltbereich());
    } catch (...) {
        // A sheet change without its undo step is still a valid change.
    }
}

void PlanbereichBegrenzen(tV2& p) {
    const tBereichF& b = Blatt().Bereich;
    p.x = std::clamp(p.x, std::min(b.x, b.x + b.breite), std::max(b.x, b.x + b.breite));
    p.y = std::clamp(p.y, std::min(b.y, b.y + b.hoehe), std::max(b.y, b.y + b.hoehe));
}

void PlanbereichSkaliert(tBereichF& bereich, float faktor) {
    const tBereichF& b = Blatt().Bereich;
    tV2 mitte;
    PlanbereichMitte(mitte);
    const float breite = b.breite * faktor, hoehe = b.hoehe * faktor;
    bereich = {mitte.x - breite / 2, mitte.y - hoehe / 2, breite, hoehe};
}

void Clipmodus(uint8_t modus) { g_clipmodus = modus; }
uint8_t Clipmodus() { return g_clipmodus; }

bool PunktImSichtbarenBereich(const tV2& p) {
    if (g_clipmodus != 1) return true;
    const tBereichF& b = Blatt().Bereich;
    return p.x >= b.x && p.x <= b.x + b.breite && p.y >= b.y && p.y <= b.y + b.hoehe;
}

tUNDOWeltbereich::tUNDOWeltbereich() : tUndoObjekt(kTextBlatt, kZusatzVerschieben, nullptr) {
    Bereich = Blatt().Bereich;
    Massstab = Blatt().Massstab;
    Laengeneinheit = Blatt().Laengeneinheit;
}

bool tUNDOWeltbereich::UNDOREDOStart() {
    tPlanblatt& b = Blatt();
    const tBereichF vorher = b.Bereich;
    SetzePlanbereich(Bereich.x, Bereich.y, Bereich.breite, Bereich.hoehe);
    Bereich = vorher;
    std::swap(Massstab, b.Massstab);
    std::swap(Laengeneinheit, b.Laengeneinheit);
    alleWeltbetrachter().neuesFormat(b.Massstab);
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return true;
}
