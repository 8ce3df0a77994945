#include "Raeumebloecke.h"

#include "Bildarten.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Raeumeblock.h"
#include "Speicherabbild.h"
#include "Tuerabbild.h"
#include "Tuerenverwalter.h"
#include "Wandloch.h"
#include "Wandoeffnung.h"

namespace raeumebloecke_intern {

constexpr int32_t kKopf = 12;

std::vector<tovpWandloch*> Wandloecher(tkvMauerliste& liste) {
    std::vector<tovpWandloch*> l;
    if (!OeffnungsregisterVorhanden(liste)) return l;
    for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(liste).Alle())
        if (o->MeinTyp() == OeffnungWandloch)
            if (auto* w = dynamic_cast<tovpWandloch*>(o)) l.push_back(w);
    return l;
}

// The windows and doors (virtual windows among them) of a wall list outside dormer walls, in the
// order the openings were filed.
std::vector<tkvSelektierbaresMitWandoeffnung*> FensterTueren(tkvMauerliste& liste) {
    std::vector<tkvSelektierbaresMitWandoeffnung*> l;
    if (!OeffnungsregisterVorhanden(liste)) return l;
    for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(liste).Alle())
        if (nBytesMitKopf(*o) > 0) l.push_back(o);
    return l;
}

tkvMauerliste* ListeMitID(const std::vector<tkvMauerliste*>& listen, tovpGebaeude* gebaeude, int32_t id) {
    for (int32_t i = 0; i < gebaeude->Count(); ++i)
        if (gebaeude->Geschoss(i)->dieGeschossID == id)
            for (tkvMauerliste* l : listen)
                if (l->dasGeschoss == gebaeude->Geschoss(i)) return l;
    return nullptr;
}

// A block {12, 0, count} and every element's image, sized first.
template <class T, class Groesse, class Schreiber>
bool BlockSchreiben(const std::vector<T*>& alle, Groesse groesse, Schreiber schreiben, std::vector<uint8_t>& block) {
    size_t n = kKopf;
    for (T* e : alle) n += static_cast<size_t>(groesse(e));
    block.assign(n, 0);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
    if (!SchreibeL(c, kKopf) || !SchreibeL(c, 0) || !SchreibeL(c, static_cast<int32_t>(alle.size()))) return false;
    for (T* e : alle)
        if (!schreiben(e, c)) return false;
    return c.Pos == block.size();
}

bool KopfLesen(tSpeicherCursor& c, int32_t& anzahl, std::string& fehler, const char* was) {
    int32_t kopf = 0, version = 0;
    if (!LeseL(c, kopf) || !LeseL(c, version) || !LeseL(c, anzahl) || kopf < kKopf ||
        static_cast<size_t>(kopf) > c.Rest() + kKopf || anzahl < 0) {
        fehler = std::string(was) + ": ungueltiger Blockkopf";
        return false;
    }
    c.Pos += static_cast<size_t>(kopf - kKopf);
    return true;
}

}  // namespace raeumebloecke_intern

std::vector<tkvMauerliste*> MauerlistenDesGebaeudes(tovpGebaeude* gebaeude) {
    std::vector<tkvMauerliste*> listen;
    for (int32_t i = 0; gebaeude && i < gebaeude->Count(); ++i)
        if (tkvMauerliste* l = MauerlisteVon(gebaeude->Geschoss(i))) listen.push_back(l);
    return listen;
}

bool RaeumeblockDesGebaeudes(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    const std::vector<tkvMauerliste*> listen = MauerlistenDesGebaeudes(gebaeude);
    block.assign(static_cast<size_t>(RaeumeblockBytes(listen)), 0);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
    return RaeumeblockSchreiben(listen, c);
}

bool RaeumeblockInsGebaeude(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    return RaeumeblockLesen(MauerlistenDesGebaeudes(gebaeude), c, fehler);
}

bool WandloecherDesGebaeudes(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    using namespace raeumebloecke_intern;
    std::vector<tovpWandloch*> alle;
    for (tkvMauerliste* l : MauerlistenDesGebaeudes(gebaeude))
        for (tovpWandloch* w : Wandloecher(*l)) alle.push_back(w);
    return BlockSchreiben(
        alle, [](tovpWandloch* w) { return w->nBytesZumSpeichern(); },
        [](tovpWandloch* w, tSpeicherCursor& c) { return w->inSpeicherSchreiben(c); }, block);
}

bool WandloecherInsGebaeude(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    using namespace raeumebloecke_intern;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t anzahl = 0;
    if (!KopfLesen(c, anzahl, fehler, "Wandloecher")) return false;
    // The chain of images first: each states its size at offset 4.
    std::vector<size_t> starts;
    tSpeicherCursor k = c;
    for (int32_t i = 0; i < anzahl; ++i) {
        tSpeicherCursor p = k;
        int32_t kopf = 0, groesse = 0, geschoss = 0;
        if (!LeseL(p, kopf) || !LeseL(p, groesse) || !LeseL(p, geschoss) || kopf < WandlochMindestKopf ||
            groesse < kopf || static_cast<size_t>(groesse) > k.Rest()) {
            fehler = "Wandloecher: Abbild " + std::to_string(i + 1) + " von " + std::to_string(anzahl) + " beschaedigt";
            return false;
        }
        starts.push_back(k.Pos);
        k.Pos += static_cast<size_t>(groesse);
    }
    const std::vector<tkvMauerliste*> listen = MauerlistenDesGebaeudes(gebaeude);
    for (size_t start : starts) {
        tSpeicherCursor p = c;
        p.Pos = start;
        tkvMauerliste* liste = ListeMitID(listen, gebaeude, FeldL(block.data() + start, 8));
        std::string grund;
        if (liste) tovpWandloch::AusSpeicherLaden(p, *liste, grund);
    }
    return true;
}

bool FensterTuerenDesGebaeudes(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    using namespace raeumebloecke_intern;
    std::vector<tkvSelektierbaresMitWandoeffnung*> alle;
    for (tkvMauerliste* l : MauerlistenDesGebaeudes(gebaeude))
        for (tkvSelektierbaresMitWandoeffnung* o : FensterTueren(*l)) alle.push_back(o);
    return BlockSchreiben(
        alle, [](tkvSelektierbaresMitWandoeffnung* o) { return nBytesMitKopf(*o); },
        [](tkvSelektierbaresMitWandoeffnung* o, tSpeicherCursor& c) { return FoTMitKopfSchreiben(*o, c); }, block);
}

bool FensterTuerenInsGebaeude(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    using namespace raeumebloecke_intern;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t anzahl = 0, version = 0;
    if (block.size() >= 8) version = FeldL(block.data(), 4);
    if (!KopfLesen(c, anzahl, fehler, "Fenster und Tueren")) return false;
    if (version != 0) {
        fehler = "Fenster und Tueren: unbekannte Version " + std::to_string(version);
        return false;
    }
    static const tAlleZargen keine;
    const tAlleZargen& zargen = Tuerenverwalter() ? Tuerenverwalter()->dieTuerZargen : keine;
    const std::vector<tkvMauerliste*> listen = MauerlistenDesGebaeudes(gebaeude);
    for (int32_t i = 0; i < anzahl; ++i) {
        if (c.Rest() < static_cast<size_t>(HuelleGroesse) + 12) {
            fehler = "Fenster und Tueren: Abbild " + std::to_string(i + 1) + " fehlt";
            return false;
        }
        // A door names its storey; a virtual window is tried in each storey until one takes it.
        std::vector<tkvMauerliste*> kandidaten = listen;
        if (FeldL(c.Hier(), 8) == HuelleTuer) {
            tkvMauerliste* l = ListeMitID(listen, gebaeude, FeldL(c.Hier() + HuelleGroesse, 8));
            kandidaten.assign(1, l);
        }
        tSpeicherCursor weiter = c;
        bool gelesen = false;
        for (tkvMauerliste* l : kandidaten) {
            if (!l) continue;
            tSpeicherCursor k = c;
            const tLadeErgebnis e = FoTMitKopfLesen(k, *l, zargen, fehler);
            if (e == tLadeErgebnis::Beschaedigt) return false;
            weiter = k;
            gelesen = true;
            if (e == tLadeErgebnis::Gebaut) break;
        }
        if (!gelesen) {
            fehler = "Fenster und Tueren: Abbild " + std::to_string(i + 1) + " ohne Geschoss";
            return false;
        }
        c = weiter;
    }
    fehler.clear();
    return true;
}

void RaeumeBloeckeAnmelden() {
    tElementbildArt raeume;
    raeume.Schreiben = &RaeumeblockDesGebaeudes;
    raeume.Lesen = &RaeumeblockInsGebaeude;
    ElementbildArtAnmelden(kArtRaeume, raeume);
    tElementbildArt loecher;
    loecher.Schreiben = &WandloecherDesGebaeudes;
    loecher.Lesen = &WandloecherInsGebaeude;
    ElementbildArtAnmelden(kArtWandloecher, loecher);
    tElementbildArt fenster;
    fenster.Schreiben = &FensterTuerenDesGebaeudes;
    fenster.Lesen = &FensterTuerenInsGebaeude;
    ElementbildArtAnmelden(kArtFensterTueren, fenster);
}
