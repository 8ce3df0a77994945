// Housing units and their collection: naming, deletion, and the image in the project file.
#include "Wohneinheiten.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ResTexte.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace wohneinheiten_intern {

const char* LeerName() {
    const char* t = ResText(16689);
    return t && *t ? t : "<nicht zugeordnet>";
}

bool Lesen(const std::vector<uint8_t>& b, size_t pos, size_t n) { return pos <= b.size() && n <= b.size() - pos; }

void L(std::vector<uint8_t>& z, int32_t v) {
    const size_t p = z.size();
    z.resize(p + 4);
    FeldLSetzen(z.data(), p, v);
}

void Text(std::vector<uint8_t>& z, const std::string& s) {
    z.insert(z.end(), s.begin(), s.end());
    z.push_back(0);
}

}  // namespace wohneinheiten_intern

tWohneinheitVorgaben& WohneinheitVorgaben() {
    static tWohneinheitVorgaben v;
    return v;
}

tovpWohneinheit::tovpWohneinheit(const char* name, const char* bemerkung)
    : Name(name ? name : ""), Bemerkung(bemerkung ? bemerkung : "") {
    const tWohneinheitVorgaben& v = WohneinheitVorgaben();
    std::copy(v.Farbe, v.Farbe + 3, Farbe);
    Deckkraft = v.Deckkraft;
    Fuellstil[0] = v.Fuellstil;
}

void tovpWohneinheit::RaumHinzufuegen(int32_t schluessel) {
    if (Geloescht) return;
    Raeume.push_back(schluessel);
    Reihenfolge.push_back(schluessel);
}

void tovpWohneinheit::RaumEntfernen(int32_t schluessel) {
    if (Geloescht) return;
    Raeume.erase(std::remove(Raeume.begin(), Raeume.end(), schluessel), Raeume.end());
    Reihenfolge.erase(std::remove(Reihenfolge.begin(), Reihenfolge.end(), schluessel), Reihenfolge.end());
}

int32_t tovpWohneinheit::nBytesZumSpeichern() const {
    const size_t n = static_cast<size_t>(Kopf) + Name.size() + 1 + Bemerkung.size() + 1 +
                     4 * (Raeume.size() + Balkone.size() + (Version >= 3 ? Reihenfolge.size() : 0));
    return static_cast<int32_t>(n);
}

// Layout: 0 header size | 4 version | 8 name length + 1 | 12 remark length + 1 | 16 rooms R |
// 20 balconies B | (71-byte header) 24 colour 3 x f32 | 36 opacity | 40 fill style 31 bytes; then
// name, remark, R room keys, B balcony ids (none in a 24-byte header of version 0) and, from
// version 3, the R + B ids in the unit's order.
void tovpWohneinheit::InSpeicherSchreiben(std::vector<uint8_t>& z) const {
    namespace wi = wohneinheiten_intern;
    wi::L(z, Kopf);
    wi::L(z, Version);
    wi::L(z, static_cast<int32_t>(Name.size() + 1));
    wi::L(z, static_cast<int32_t>(Bemerkung.size() + 1));
    wi::L(z, static_cast<int32_t>(Raeume.size()));
    wi::L(z, static_cast<int32_t>(Balkone.size()));
    if (Kopf >= kWohneinheitKopf) {
        const size_t p = z.size();
        z.resize(p + 47);
        for (int i = 0; i < 3; ++i) FeldSSetzen(z.data(), p + 4 * static_cast<size_t>(i), Farbe[i]);
        FeldLSetzen(z.data(), p + 12, Deckkraft);
        std::memcpy(z.data() + p + 16, Fuellstil, 31);
    }
    wi::Text(z, Name);
    wi::Text(z, Bemerkung);
    for (int32_t r : Raeume) wi::L(z, r);
    for (int32_t b : Balkone) wi::L(z, b);
    if (Version >= 3)
        for (int32_t k : Reihenfolge) wi::L(z, k);
}

std::unique_ptr<tovpWohneinheit> tovpWohneinheit::AusSpeicher(const std::vector<uint8_t>& b, size_t& pos) {
    namespace wi = wohneinheiten_intern;
    if (!wi::Lesen(b, pos, kWohneinheitKopfAlt)) return nullptr;
    const uint8_t* k = b.data() + pos;
    const int32_t kopf = FeldL(k, 0) == kWohneinheitKopfAlt ? kWohneinheitKopfAlt : kWohneinheitKopf;
    if (!wi::Lesen(b, pos, static_cast<size_t>(kopf))) return nullptr;
    const int32_t version = FeldL(k, 4), nName = FeldL(k, 8), nBem = FeldL(k, 12), r = FeldL(k, 16), bal = FeldL(k, 20);
    if (nName < 1 || nBem < 1 || r < 0 || bal < 0 || version < 0) return nullptr;
    const bool mitBalkonen = !(kopf == kWohneinheitKopfAlt && version == 0);
    const size_t n = static_cast<size_t>(r) + (mitBalkonen ? static_cast<size_t>(bal) : 0) +
                     (version >= 3 ? static_cast<size_t>(r) + static_cast<size_t>(bal) : 0);
    size_t p = pos + static_cast<size_t>(kopf);
    if (!wi::Lesen(b, p, static_cast<size_t>(nName)) || !wi::Lesen(b, p + static_cast<size_t>(nName), static_cast<size_t>(nBem)))
        return nullptr;
    const size_t texte = static_cast<size_t>(nName) + static_cast<size_t>(nBem);
    if (!wi::Lesen(b, p + texte, 4 * n)) return nullptr;   // counts checked before anything is made
    const char* name = reinterpret_cast<const char*>(b.data() + p);
    auto e = std::make_unique<tovpWohneinheit>(std::string(name, strnlen(name, static_cast<size_t>(nName))).c_str(), nullptr);
    const char* bem = reinterpret_cast<const char*>(b.data() + p + static_cast<size_t>(nName));
    e->Bemerkung.assign(bem, strnlen(bem, static_cast<size_t>(nBem)));
    e->Version = version;
    e->Kopf = kopf;
    if (kopf >= kWohneinheitKopf) {
        for (int i = 0; i < 3; ++i) e->Farbe[i] = FeldS(k, 24 + 4 * static_cast<size_t>(i));
        e->Deckkraft = FeldL(k, 36);
        std::memcpy(e->Fuellstil, k + 40, 31);
    }
    p += texte;
    auto liste = [&](std::vector<int32_t>& ziel, int32_t anzahl) {
        for (int32_t i = 0; i < anzahl; ++i, p += 4) ziel.push_back(FeldL(b.data(), p));
    };
    liste(e->Raeume, r);
    if (mitBalkonen) liste(e->Balkone, bal);
    if (version >= 3) liste(e->Reihenfolge, r + bal);
    pos = p;
    return e;
}

// ---- the collection ---------------------------------------------------------------------------------

tovpAlleWohneinheiten::tovpAlleWohneinheiten() { AllesLoeschen(); }

void tovpAlleWohneinheiten::AllesLoeschen() {
    Einheiten.clear();
    Einheiten.push_back(std::make_unique<tovpWohneinheit>(wohneinheiten_intern::LeerName(), nullptr));
    LeereWohnEinheit = Einheiten.front().get();
    LeerIndex = 0;
}

tovpWohneinheit* tovpAlleWohneinheiten::NeueEinheit(const char* name) {
    char puffer[300];
    if (!name) {
        const char* f = ResText(4193);
        std::snprintf(puffer, sizeof puffer, f && *f ? f : "Wohnung %li", static_cast<long>(Einheiten.size() + 1));
        name = puffer;
    }
    Einheiten.push_back(std::make_unique<tovpWohneinheit>(name, nullptr));
    return Einheiten.back().get();
}

int32_t tovpAlleWohneinheiten::IndexVon(const tovpWohneinheit* e) const {
    for (size_t i = 0; i < Einheiten.size(); ++i)
        if (Einheiten[i].get() == e) return static_cast<int32_t>(i);
    return -1;
}

std::unique_ptr<tovpWohneinheit> tovpAlleWohneinheiten::LoescheEinheit(tovpWohneinheit* e) {
    const int32_t i = IndexVon(e);
    if (!e || e == LeereWohnEinheit || i < 0) return nullptr;
    e->Geloescht = true;
    // Its rooms and balconies belong to no unit of their own now: the empty unit's are implicit.
    std::unique_ptr<tovpWohneinheit> weg = std::move(Einheiten[static_cast<size_t>(i)]);
    Einheiten.erase(Einheiten.begin() + i);
    return weg;
}

namespace wohneinheiten_intern {

// "Wohnung" in the undo menu's text.
constexpr int32_t kUndoTextWohnung = 16979;

// A deleted unit as an undo step. While the unit is out of the collection the step owns it;
// undone, it goes back at the index it had, with its rooms and balconies as they were.
class tUndoWohneinheitLoeschen : public tUndoObjekt {
public:
    tUndoWohneinheitLoeschen(tovpAlleWohneinheiten& alle, tovpWohneinheit* e)
        : tUndoObjekt(kUndoTextWohnung, UndoLoeschenText, nullptr), alle_(alle), einheit_(e) {}
    // Deletes the unit (the first time and on redo): the views leave it first.
    bool Loeschen() {
        index_ = alle_.IndexVon(einheit_);
        if (index_ < 0) return false;
        alleWeltbetrachter().EinheitGeloescht(einheit_);
        weg_ = alle_.LoescheEinheit(einheit_);
        return weg_ != nullptr;
    }
    bool UNDOREDOStart() override {
        if (!weg_) return Loeschen();
        weg_->Geloescht = false;
        const size_t i = static_cast<size_t>(std::clamp<int32_t>(index_, 0, static_cast<int32_t>(alle_.Einheiten.size())));
        alle_.Einheiten.insert(alle_.Einheiten.begin() + static_cast<std::ptrdiff_t>(i), std::move(weg_));
        return true;
    }
private:
    tovpAlleWohneinheiten& alle_;
    tovpWohneinheit* einheit_;
    std::unique_ptr<tovpWohneinheit> weg_;
    int32_t index_ = -1;
};

}  // namespace wohneinheiten_intern

bool tovpAlleWohneinheiten::LoescheEinheitMitUNDO(tovpWohneinheit* e) {
    namespace wi = wohneinheiten_intern;
    if (!e || e == LeereWohnEinheit || IndexVon(e) < 0) return false;
    wi::tUndoWohneinheitLoeschen* u = nullptr;
    try {
        u = UndoAufzeichnungGesperrt() ? nullptr : new wi::tUndoWohneinheitLoeschen(*this, e);
    } catch (const tStillerAbbruch&) {
        u = nullptr;
    }
    if (!u) {
        // No step can be made: the unit goes all the same.
        alleWeltbetrachter().EinheitGeloescht(e);
        return LoescheEinheit(e) != nullptr;
    }
    if (!u->Loeschen()) {
        delete u;
        return false;
    }
    // Without an undo list the step is freed at once, and the unit with it.
    EinzelnenUndoschrittEintragen(u);
    return true;
}

tovpWohneinheit* tovpAlleWohneinheiten::EinheitMitName(const char* name) const {
    if (!name) return nullptr;
    for (const auto& e : Einheiten)
        if (lstrcmpiA(e->Name.c_str(), name) == 0) return e.get();
    return nullptr;
}

bool IstNameDerLeerenEinheit(const char* name) {
    return name && lstrcmpiA(name, wohneinheiten_intern::LeerName()) == 0;
}

std::vector<uint8_t> tovpAlleWohneinheiten::SpeicherBesorgen() const {
    namespace wi = wohneinheiten_intern;
    std::vector<uint8_t> z;
    int32_t anzahl = 0;
    std::vector<uint8_t> bilder;
    for (const auto& e : Einheiten) {
        if (e.get() == LeereWohnEinheit) continue;
        e->InSpeicherSchreiben(bilder);
        ++anzahl;
    }
    wi::L(z, kWohneinheitenKopf);
    wi::L(z, 0);
    wi::L(z, anzahl);
    wi::L(z, static_cast<int32_t>(bilder.size()));
    wi::L(z, IndexVon(LeereWohnEinheit));
    z.insert(z.end(), bilder.begin(), bilder.end());
    return z;
}

bool tovpAlleWohneinheiten::AusSpeicherLaden(const std::vector<uint8_t>& b) {
    if (b.size() < static_cast<size_t>(kWohneinheitenKopfAlt)) return false;
    const bool alt = FeldL(b.data(), 0) == kWohneinheitenKopfAlt;
    const size_t kopf = alt ? kWohneinheitenKopfAlt : kWohneinheitenKopf;
    if (b.size() < kopf || FeldL(b.data(), 4) > 0) return false;
    const int32_t anzahl = FeldL(b.data(), 8);
    const int32_t leer = alt ? 0 : FeldL(b.data(), 16);
    if (anzahl < 0 || static_cast<size_t>(anzahl) > (b.size() - kopf) / kWohneinheitKopfAlt) return false;
    auto leereEinheit = std::make_unique<tovpWohneinheit>(wohneinheiten_intern::LeerName(), nullptr);
    tovpWohneinheit* l = leereEinheit.get();
    std::vector<std::unique_ptr<tovpWohneinheit>> neu;
    size_t pos = kopf;
    for (int32_t i = 0; i < anzahl; ++i) {
        auto e = tovpWohneinheit::AusSpeicher(b, pos);
        if (!e) break;   // after a short image the next one cannot be found
        if (e->Name.empty()) continue;
        if (i == leer && leereEinheit) neu.push_back(std::move(leereEinheit));
        neu.push_back(std::move(e));
    }
    if (leereEinheit) neu.push_back(std::move(leereEinheit));
    Einheiten = std::move(neu);
    LeereWohnEinheit = l;
    LeerIndex = leer;
    return true;
}

tovpAlleWohneinheiten& AlleWohneinheiten() {
    static tovpAlleWohneinheiten alle;
    return alle;
}
