#include "Massstabbalken.h"

#include <cstring>

#include "Bildarten.h"
#include "Modellhilfen.h"
#include "Projekt.h"
#include "Speicherabbild.h"

namespace massstabbalken_intern {

constexpr uint32_t kIDMassstabBalken = 0x920000;
constexpr int32_t kKopf = 12;

bool Schreiben(std::vector<uint8_t>& bild) {
    if (MassstabBalken().empty()) return false;
    bild = MassstabBalkenBild(MassstabBalken());
    return true;
}

bool Pruefen(const std::vector<uint8_t>& bild, std::string& fehler) {
    std::vector<tMassstabBalken> balken;
    return MassstabBalkenAusBild(bild, balken, fehler);
}

void Uebernehmen(const std::vector<uint8_t>& bild) {
    std::string fehler;
    MassstabBalken().clear();
    MassstabBalkenAusBild(bild, MassstabBalken(), fehler);
}

void Leeren() { MassstabBalken().clear(); }

}  // namespace massstabbalken_intern

std::vector<tMassstabBalken>& MassstabBalken() {
    static std::vector<tMassstabBalken> balken;
    return balken;
}

std::vector<uint8_t> MassstabBalkenBild(const std::vector<tMassstabBalken>& balken) {
    std::vector<uint8_t> b(massstabbalken_intern::kKopf + kMassstabBalkenBild * balken.size(), 0);
    FeldLSetzen(b.data(), 0, massstabbalken_intern::kKopf);
    FeldLSetzen(b.data(), 8, static_cast<int32_t>(balken.size()));
    uint8_t* z = b.data() + massstabbalken_intern::kKopf;
    for (const tMassstabBalken& m : balken) {
        std::memcpy(z, m.Daten, kMassstabBalkenDaten);
        FeldSSetzen(z, 156, m.Position.x);
        FeldSSetzen(z, 160, m.Position.y);
        uint8_t klasse = 0;
        int32_t menge = 0;
        KlasseKodieren(klasse, menge, m.Geschoss ? m.Geschoss->dieGeschossID : 0);
        z[164] = klasse;
        FeldLSetzen(z, 165, menge);
        z += kMassstabBalkenBild;
    }
    return b;
}

bool MassstabBalkenAusBild(const std::vector<uint8_t>& bild, std::vector<tMassstabBalken>& balken, std::string& fehler) {
    balken.clear();
    if (bild.size() < 4 || FeldL(bild.data(), 0) < massstabbalken_intern::kKopf ||
        static_cast<size_t>(FeldL(bild.data(), 0)) > bild.size()) {
        fehler = "Kopf zu kurz";
        return false;
    }
    const size_t kopf = static_cast<size_t>(FeldL(bild.data(), 0));
    const int32_t n = FeldL(bild.data(), 8);
    if (n < 0 || static_cast<size_t>(n) > (bild.size() - kopf) / kMassstabBalkenBild) {
        fehler = "Anzahl passt nicht zum Block";
        return false;
    }
    const uint8_t* q = bild.data() + kopf;
    for (int32_t i = 0; i < n; ++i, q += kMassstabBalkenBild) {
        tMassstabBalken m;
        std::memcpy(m.Daten, q, kMassstabBalkenDaten);
        m.Position = {FeldS(q, 156), FeldS(q, 160)};
        m.Geschoss = GeschossMitID(KlasseDekodieren(q[164], FeldL(q, 165)));
        balken.push_back(m);
    }
    return true;
}

void MassstabBalkenAnmelden() {
    namespace mb = massstabbalken_intern;
    ProjektbildArtAnmelden(mb::kIDMassstabBalken, {&mb::Schreiben, &mb::Pruefen, &mb::Uebernehmen, &mb::Leeren});
}
