#include "Raumtext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Din277.h"
#include "Einheiten.h"
#include "Kontur.h"
#include "Raum.h"
#include "Raumbuch.h"
#include "Raumdaten.h"
#include "ResTexte.h"

namespace raumtext_intern {

// Text measures: a line is 100 text units high, a character 60 wide (the font of a room label).
constexpr float kZeilenhoehe = 100;
constexpr float kZeichenbreite = 60;
constexpr float kWanderung = 0.5f;   // a room must move this far before its label follows

std::string Zahl(const char* format, float x) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, static_cast<double>(x));
    return puffer;
}

// The unit texts of the display unit's area family.
int32_t Einheit() { return FlaechenEinheit(Anzeigeeinheit); }
float Faktor() { return static_cast<float>(1.0 / EinheitFaktor[Einheit()]); }

std::string Praefix(const tPersRaumDaten& d, int32_t k, const std::string& wert) {
    const tRaumVorgaben& v = RaumVorgaben();
    if (!v.PraefixeZeigen) return wert;
    if (d.mitPraefixen) return d.diePraefixe[k].empty() ? wert : d.diePraefixe[k] + " " + wert;
    if (v.VorgabePraefixeErlaubt && !v.Praefixe[k].empty()) return v.Praefixe[k] + " " + wert;
    return wert;
}

std::vector<std::string> Zeilen(const std::string& t) {
    std::vector<std::string> z;
    size_t a = 0;
    for (;;) {
        const size_t e = t.find("\r\n", a);
        z.push_back(t.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    return z;
}

float Raumbreite(const tkvKontur& k) { return k.dasRechteck.maxX - k.dasRechteck.minX; }

}  // namespace raumtext_intern

tRaumtext::tRaumtext(tPersistenterRaum* p, bool nameLabel) : derPersRaum(p), istNameLabel(nameLabel) {}

int32_t tRaumtext::Zeilen() const { return static_cast<int32_t>(raumtext_intern::Zeilen(derText).size()); }

float tRaumtext::Breite() const {
    size_t n = 0;
    for (const std::string& z : raumtext_intern::Zeilen(derText)) n = std::max(n, z.size());
    return static_cast<float>(n) * raumtext_intern::kZeichenbreite;
}

float tRaumtext::Hoehe() const { return static_cast<float>(Zeilen()) * raumtext_intern::kZeilenhoehe; }

void tRaumtext::TextZusammenstellen() {
    using namespace raumtext_intern;
    if (!derPersRaum || !derPersRaum->derAktuelleRaum) return;
    tPersRaumDaten& d = RaumDaten(*derPersRaum);
    if (istNameLabel) {
        d.dieBeschriftung->TextZusammenstellen();
        return;
    }
    const int32_t bits = d.dieAZFlags;
    if (bits == 0) return;
    const tkvRaum& raum = *derPersRaum->derAktuelleRaum;
    const int32_t einheit = Einheit();
    const float f = Faktor();
    // The unit texts bring their own leading space.
    const std::string flaecheEinheit = EinheitText(3, einheit);
    const std::string volumenEinheit = EinheitText(4, einheit);
    std::string text;
    auto zeile = [&](int32_t k, const std::string& wert) {
        if (!text.empty()) text += "\r\n";
        text += Praefix(d, k, wert);
    };
    const float grenze = raum.dieKontur ? Umbruchgrenze(Raumbreite(*raum.dieKontur)) : 567;
    auto gewickelt = [&](const std::string& formel) { return Umbrechen(formel, grenze, "+-", "(*\xD7"); };

    if (bits & raumlabel::Name) d.dieBeschriftungName->derText = Praefix(d, 0, derPersRaum->Name);
    if (bits & raumlabel::Bemerkung) zeile(1, d.dieBemerkung);
    const bool exakt = RaumVorgaben().FormelnExakt;
    // The formula is split only when a line shows it or takes its value.
    std::string formel;
    float wert = 0;
    const bool formelNoetig = (bits & raumlabel::FlaechenFormel) || (!exakt && (bits & raumlabel::Flaeche));
    const bool mitFormel = formelNoetig && FlaechenFormelInPuffer(raum, formel, f, wert);
    if (bits & raumlabel::Flaeche)
        zeile(3, Zahl("%.2f", exakt || !mitFormel ? RBFlaeche(raum, false) * f * f : wert) + flaecheEinheit);
    if ((bits & raumlabel::FlaechenFormel) && mitFormel) zeile(4, gewickelt(formel));
    if (bits & raumlabel::Umfang) zeile(5, Zahl("%.2f", RBUmfang(raum) * f) + EinheitText(2, einheit));
    if (bits & raumlabel::Volumen) {
        std::string vformel;
        float v = 0;
        const bool ok = VolumenFormelInPuffer(raum, vformel, "%.2f", f, v);
        zeile(6, Zahl("%.3f", exakt || !ok ? RBVolumen(raum) * f * f * f : v) + volumenEinheit);
    }
    if (bits & raumlabel::Nutzung) {
        const tNutzungsart* n = NutzArtAusOZ(d.dieNutzungsart.c_str());
        static const char kArt[] = "sabc";
        zeile(7, std::string(n ? n->Name : "") + " (" + kArt[std::min<int32_t>(d.dieUmschliessungsart, 3)] + ")");
    }
    if (bits & raumlabel::Wohnflaechenart) {
        const char* t = ResText(19400 + d.dieWohnflaechenart);
        zeile(12, t ? t : "");
    }
    derText = text;
}

void tRaumtext::Positionieren() {
    using namespace raumtext_intern;
    if (!derPersRaum || !derPersRaum->derAktuelleRaum || !derPersRaum->derAktuelleRaum->dieKontur) return;
    tPersRaumDaten& d = RaumDaten(*derPersRaum);
    if (istNameLabel) {
        d.dieBeschriftung->Positionieren();
        return;
    }
    const tV2 s = KonturSchwerpunkt(*derPersRaum->derAktuelleRaum->dieKontur);
    if (V2Abstand(s, derLetzteSchwerpunkt) > kWanderung) dasFesteLabel = 0;
    derLetzteSchwerpunkt = s;
    const bool nameZeile = (d.dieAZFlags & raumlabel::Name) != 0;
    const float h = Hoehe() - (nameZeile && Zeilen() > 0 ? std::trunc(Hoehe() / Zeilen()) : 0);
    if (!dasFesteLabel) derAnker = {s.x - Breite() / 2 * TexteinheitInMetern, s.y + h / 2 * TexteinheitInMetern};
    tRaumtext& name = *d.dieBeschriftungName;
    if (nameZeile && (d.TexteZusammen || !name.dasFesteLabel)) {
        // One name line above the label, along the label's direction.
        const tV2 links{-std::sin(derWinkel), std::cos(derWinkel)};
        const float abstand = name.Hoehe() * TexteinheitInMetern;
        name.derAnker = {derAnker.x + links.x * abstand, derAnker.y + links.y * abstand};
    }
}

void tRaumtext::NeuePositionEx2(const tV2& p) {
    if (derPersRaum && derPersRaum->dieDaten) {
        tPersRaumDaten& d = RaumDaten(*derPersRaum);
        tRaumtext* partner = istNameLabel ? d.dieBeschriftung.get() : d.dieBeschriftungName.get();
        if (d.TexteZusammen && partner && partner != this)
            partner->derAnker = {p.x + (partner->derAnker.x - derAnker.x), p.y + (partner->derAnker.y - derAnker.y)};
    }
    NeuePosition(p);
}

std::string Umbrechen(const std::string& text, float grenze, const char* nach, const char* vor) {
    const size_t proZeile = std::max<size_t>(1, static_cast<size_t>(grenze / raumtext_intern::kZeichenbreite));
    std::string aus;
    size_t zeilenstart = 0, letzterBruch = std::string::npos;
    for (const char c : text) {
        if (std::strchr(vor, c) && aus.size() > zeilenstart) letzterBruch = aus.size();
        aus += c;
        if (std::strchr(nach, c)) letzterBruch = aus.size();
        if (aus.size() - zeilenstart > proZeile && letzterBruch != std::string::npos && letzterBruch > zeilenstart) {
            aus.insert(letzterBruch, "\r\n");
            zeilenstart = letzterBruch + 2;
            letzterBruch = std::string::npos;
        }
    }
    return aus;
}

float Umbruchgrenze(float raumbreite) {
    const float w = std::clamp(raumbreite * 0.7f, 2.0f, 8.0f);
    return std::round(w / TexteinheitInMetern);
}
