// Building blocks of storey-bound element kinds.
#include "Elementblock.h"

#include <algorithm>

#include "Geschoss.h"
#include "Selektierbares.h"

namespace elementblock_intern {

// The block's header {12, version, count}: false with the reason when it is damaged or, when
// asked, of a version above 0.
bool KopfLesen(tSpeicherCursor& c, const char* name, bool versionPruefen, int32_t& anzahl, std::string& fehler) {
    uint8_t kopf[12] = {};
    if (!BlockAusSpeicherKopieren(kopf, c, 12, 12)) {
        fehler = std::string(name) + ": Kopf besch\xE4" "digt";
        return false;
    }
    if (versionPruefen && FeldL(kopf, 4) > 0) {
        fehler = std::string(name) + ": Version zu gro\xDF (" + std::to_string(FeldL(kopf, 4)) + " > 0).";
        return false;
    }
    anzahl = FeldL(kopf, 8);
    return true;
}

}  // namespace elementblock_intern

bool ElementblockSchreiben(const TCollection& sammlung, tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    std::vector<tkvSelektierbares*> elemente;
    for (int32_t i = 0; i < sammlung.Count; ++i)
        if (tkvSelektierbares* e = SelektierbaresVon(static_cast<TBPObject*>(sammlung.At(i))))
            if (tkvEinGeschoss* g = e->dasGeschoss(); g && g->dasGebaeude == gebaeude) elemente.push_back(e);
    std::stable_sort(elemente.begin(), elemente.end(), [gebaeude](tkvSelektierbares* a, tkvSelektierbares* b) {
        return gebaeude->IndexVon(a->dasGeschoss()) < gebaeude->IndexVon(b->dasGeschoss());
    });
    size_t groesse = 12;
    for (tkvSelektierbares* e : elemente) groesse += static_cast<size_t>(e->nBytesZumSpeichern());
    block.assign(groesse, 0);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
    bool ok = SchreibeL(c, 12) && SchreibeL(c, 0) && SchreibeL(c, static_cast<int32_t>(elemente.size()));
    for (tkvSelektierbares* e : elemente) ok = ok && e->inSpeicherSchreiben(c);
    return ok && c.Pos == block.size();
}

bool ElementblockLesen(const std::vector<uint8_t>& block, const char* name, const tElementblockLeser& lesen,
                       const std::function<void(tkvSelektierbares*)>& einfuegen, std::string& fehler) {
    if (block.empty()) return true;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t anzahl = 0;
    if (!elementblock_intern::KopfLesen(c, name, true, anzahl, fehler)) return false;
    for (int32_t i = 0; i < anzahl; ++i) {
        tkvSelektierbares* e = lesen(c, fehler);
        if (!e) {
            fehler = std::string(name) + ": " + fehler;
            return false;
        }
        einfuegen(e);
    }
    return true;
}

bool ElementblockLesenUeberspringend(const std::vector<uint8_t>& block, const char* name, bool versionPruefen,
                                     const tElementbildLeser& lesen,
                                     const std::function<void(tkvSelektierbares*)>& einfuegen, std::string& fehler) {
    if (block.empty()) return true;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t anzahl = 0;
    if (!elementblock_intern::KopfLesen(c, name, versionPruefen, anzahl, fehler)) return false;
    for (int32_t i = 0; i < anzahl; ++i) {
        if (tkvSelektierbares* e = lesen(c)) einfuegen(e);
        if (!BlockUeberspringen(c)) {
            fehler = std::string(name) + ": Bild " + std::to_string(i + 1) + " besch\xE4" "digt";
            return false;
        }
    }
    return true;
}
