#include "Wandsaetze.h"

#include <cstring>

namespace wandsaetze_intern {

// Offsets inside the 47 bytes of texture properties.
constexpr int32_t kFarbe = 2;        // three floats
constexpr int32_t kSkalierung = 14;  // two floats
constexpr int32_t kArtByte = 34;

constexpr float kTypDicken[AnzahlMauertypen] = {0.365f, 0.24f, 0.24f, 0.175f, 0.175f, 0.115f, 0.1f};

}  // namespace wandsaetze_intern

bool GleicherPunktSatz(const WandPunktSatz& a, const WandPunktSatz& b) {
    return a.x == b.x && a.y == b.y && a.wallA == b.wallA && a.wallB == b.wallB;
}

bool PunktSatzSchreiben(tSpeicherCursor& c, const WandPunktSatz& p) {
    return SchreibeS(c, p.x) && SchreibeS(c, p.y) && SchreibeL(c, p.wallA) && SchreibeL(c, p.wallB);
}

WandPunktSatz PunktSatzAus(const uint8_t* b) {
    return {FeldS(b, 0), FeldS(b, 4), FeldL(b, 8), FeldL(b, 12)};
}

bool LinieUndFuellungSchreiben(tSpeicherCursor& c, const LinieUndFuellung& l) {
    return SchreibeL(c, l.Linienart) && SchreibeS(c, l.Breite) && SchreibeS(c, l.Farbe[0]) &&
           SchreibeS(c, l.Farbe[1]) && SchreibeS(c, l.Farbe[2]);
}

LinieUndFuellung LinieUndFuellungAus(const uint8_t* b) {
    LinieUndFuellung l;
    l.Linienart = FeldL(b, 0);
    l.Breite = FeldS(b, 4);
    for (int i = 0; i < 3; ++i) l.Farbe[i] = FeldS(b, 8 + 4 * i);
    return l;
}

bool LinieUndFuellungGesund(const LinieUndFuellung& l) {
    if (l.Linienart < 0 || l.Linienart > 100) return false;
    for (float f : l.Farbe)
        if (!(f >= 0)) return false;   // also refuses NaN
    return true;
}

LinieUndFuellung StandardLinieUndFuellung() { return {}; }

LinieUndFuellung LinieUndFuellungFuerMauertyp(int32_t) { return StandardLinieUndFuellung(); }

void TexturSatzInitialisieren(tTexturSatz& t, float grau) {
    using namespace wandsaetze_intern;
    std::memset(t.Props, 0, sizeof t.Props);
    t.Props[0] = 1;
    for (int i = 0; i < 3; ++i) FeldSSetzen(t.Props, kFarbe + 4 * i, grau);
    FeldSSetzen(t.Props, kSkalierung, 1.0f);
    FeldSSetzen(t.Props, kSkalierung + 4, 1.0f);
    t.Props[kArtByte] = 1;
    t.RLModus = 1;
    t.RLWert = 0.015f;
}

void TexturSkalen(const tTexturSatz& t, float& su, float& sv) {
    using namespace wandsaetze_intern;
    su = FeldS(t.Props, kSkalierung);
    sv = FeldS(t.Props, kSkalierung + 4);
    if (!(su >= 0.0001f)) su = 1;
    if (!(sv >= 0.0001f)) sv = 1;
}

bool TexPropsGesund(const uint8_t* props) {
    return FeldL(props, 39) >= 0 && FeldL(props, 43) >= 0 && FeldS(props, 2) >= 0.0001f &&
           FeldS(props, 10) >= 0.0001f;
}

bool GleicheTexturSaetze(const tTexturSatz& a, const tTexturSatz& b) {
    return std::memcmp(a.Props, b.Props, TexPropsGroesse) == 0 && a.RLModus == b.RLModus &&
           a.RLWert == b.RLWert;
}

tMauerProps Mauertyp(int32_t typ) {
    using namespace wandsaetze_intern;
    if (typ < 0 || typ >= AnzahlMauertypen) typ = 1;
    tMauerProps p;
    p.Typ = static_cast<uint8_t>(typ);
    p.Dicke = kTypDicken[typ];
    tTexturSatz t;
    TexturSatzInitialisieren(t, 0.4f);
    std::memcpy(p.Textur, t.Props, TexPropsGroesse);
    return p;
}

tTexturSatz TexturSatzVon(const tMauerProps& p) {
    tTexturSatz t;
    std::memcpy(t.Props, p.Textur, TexPropsGroesse);
    t.RLModus = p.RLModus;
    t.RLWert = p.RLWert;
    return t;
}
