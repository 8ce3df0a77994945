// Room colourings: reading and writing the names, the room types and the colourings.
#include "Raumkolorierungen.h"

#include "Einstellungsgruppen.h"
#include "Programmordner.h"
#include "Texturnamen.h"

namespace raumkolorierungen_intern {

using A = tWertArt;

std::string gDatei;
// The keys found when the names and types were read: writing replaces exactly these.
std::vector<std::string> gGeleseneRaumnamen, gGeleseneRaumtypen;

constexpr const char* kKolorierungen = "Kolorierungen";
constexpr const char* kRaumnamen = "Raumnamen";
constexpr const char* kRaumtypen = "Raumtypen";

std::string Sektion(const tKolorierung& k) { return "Kolorierung " + k.Name; }

// The keys of one room type: each key text directly followed by the type.
struct tTypSchluessel {
    std::string Fuellfarbe, Transparenz, Stil, Schraffurstil, Schraffurfarbe, SchraffurID, Drehung;
    std::string Flaeche[3][10];
    explicit tTypSchluessel(const std::string& t)
        : Fuellfarbe("FillColor " + t),
          Transparenz("Transparenz " + t),
          Stil("Style " + t),
          Schraffurstil("HatchStyle " + t),
          Schraffurfarbe("HatchColor " + t),
          SchraffurID("HatchID " + t),
          Drehung("Rotation " + t) {
        static const char* const kTeil[3] = {"Wand", "Boden", "Decke"};
        static const char* const kFeld[10] = {"Texturname ", "Texturiert ", "TexturUndFarbeMischen ", "Farbe ",
                                              "xRaport ",    "yRaport ",    "Drehung ",               "Breite ",
                                              "Hoehe ",      "OrgMasse "};
        for (int f = 0; f < 3; ++f)
            for (int k = 0; k < 10; ++k) Flaeche[f][k] = std::string(kTeil[f]) + kFeld[k] + t;
    }
};

tEinstellungsgruppe FuellGruppe(const char* sektion, const tTypSchluessel& s, tRaumfuellung& f) {
    return {sektion,
            {{s.Fuellfarbe.c_str(), A::Farbe, &f.Fuellfarbe},
             {s.Transparenz.c_str(), A::Ganzzahl, &f.Transparenz},
             {s.Stil.c_str(), A::Byte, &f.Fuellstil},
             {s.Schraffurstil.c_str(), A::Ganzzahl, &f.Schraffurstil},
             {s.Schraffurfarbe.c_str(), A::Farbe, &f.Schraffurfarbe},
             {s.SchraffurID.c_str(), A::Kennung, &f.SchraffurID}}};
}

tEinstellungsgruppe FlaechenGruppe(const char* sektion, const std::string (&k)[10], tOberflaechenDaten& o,
                                   std::string& name) {
    return {sektion,
            {{k[0].c_str(), A::Text, &name},
             {k[1].c_str(), A::WahrByte, &o.texturiert},
             {k[2].c_str(), A::WahrByte, &o.mischen},
             {k[3].c_str(), A::Floatliste, o.Farbe, 0, 0, 3},
             {k[4].c_str(), A::Single, &o.xRaport},
             {k[5].c_str(), A::Single, &o.yRaport},
             {k[6].c_str(), A::Single, &o.Drehung},
             {k[7].c_str(), A::Single, &o.Breite},
             {k[8].c_str(), A::Single, &o.Hoehe},
             {k[9].c_str(), A::WahrByte, &o.OrgMasse}}};
}

std::vector<tOberflaechenDaten>* Flaechen(tKolorierung& k, int f) { return f == 0 ? &k.Waende : f == 1 ? &k.Boeden : &k.Decken; }

// The keys of one room type in a colouring's section.
void TypSchreiben(const char* sektion, tKolorierung& k, size_t t, const std::string& typ) {
    const tTypSchluessel s(typ);
    GruppeSchreiben(FuellGruppe(sektion, s, k.Fuellungen[t]));
    int32_t drehung = 0;
    GruppeSchreiben({sektion, {{s.Drehung.c_str(), A::Ganzzahl, &drehung}}});
    for (int f = 0; f < 3; ++f) {
        tOberflaechenDaten o = (*Flaechen(k, f))[t];
        const char* n = TexturnameAusIndex(o.Textur);
        std::string name = n ? n : "";
        GruppeSchreiben(FlaechenGruppe(sektion, s.Flaeche[f], o, name));
    }
}

void TypLesen(const char* sektion, tKolorierung& k, size_t t, const std::string& typ) {
    const tTypSchluessel s(typ);
    tRaumfuellung& f = k.Fuellungen[t];
    // Missing keys give fixed values here, not the ones held.
    f.Transparenz = 255;
    f.Fuellstil = 2;
    f.Schraffurstil = 5;
    GruppeLesen(FuellGruppe(sektion, s, f));
    for (int x = 0; x < 3; ++x) {
        tOberflaechenDaten& o = (*Flaechen(k, x))[t];
        std::string name;
        GruppeLesen(FlaechenGruppe(sektion, s.Flaeche[x], o, name));
        // A missing or empty name: no texture.
        o.Textur = name.empty() ? 1 : TexturindexAusName(name.c_str(), false);
    }
}

void SchluesselErsetzen(const char* sektion, std::vector<std::string>& gelesen, const std::vector<std::string>& neu) {
    for (const std::string& k : gelesen) EinstellungLoeschen(sektion, k.c_str());
    for (const std::string& k : neu) EinstellungSchreiben(sektion, k.c_str(), std::string());
    gelesen = neu;
}

}  // namespace raumkolorierungen_intern

namespace rki = raumkolorierungen_intern;

tRaumkolorierungen& Raumkolorierungen() {
    static tRaumkolorierungen r;
    return r;
}

void RaumfarbenDateiFestlegen(const std::string& datei) { rki::gDatei = datei; }
std::string RaumfarbenDatei() { return rki::gDatei.empty() ? ProgrammVerzeichnis() + "RaumCols.ini" : rki::gDatei; }

void RaumkolorierungenLesen(const tOberflaechenDaten& wand, const tOberflaechenDaten& boden, const tOberflaechenDaten& decke) {
    tRaumkolorierungen& r = Raumkolorierungen();
    r = tRaumkolorierungen{};
    // The colourings: one key each; the (last) key whose value is 1 is the active one.
    for (const std::string& name : EinstellungsSchluessel(rki::kKolorierungen)) {
        std::string wert;
        int32_t an = 0;
        if (EinstellungLesen(rki::kKolorierungen, name.c_str(), wert) && TextZuGanzzahl(wert, an) && an == 1)
            r.Aktiv = static_cast<int32_t>(r.Kolorierungen.size());
        r.Kolorierungen.push_back({name, {}, {}, {}, {}});
    }
    if (r.Kolorierungen.empty()) r.Kolorierungen.push_back({"Standard", {}, {}, {}, {}});
    GruppeLesen({"Diverses",
                 {{"RaumKolAuch3DTexturen", tWertArt::Wahr, &r.AuchTexturen3D},
                  {"RaumKolAuchRaumtypZuweisen", tWertArt::Wahr, &r.AuchRaumtypZuweisen}}});
    r.Raumnamen = rki::gGeleseneRaumnamen = EinstellungsSchluessel(rki::kRaumnamen);
    r.Raumtypen = rki::gGeleseneRaumtypen = EinstellungsSchluessel(rki::kRaumtypen);
    if (r.Raumtypen.empty()) {
        r.Raumtypen.push_back("Ohne Zuordnung");
        r.Raumtypen.insert(r.Raumtypen.end(), r.Raumnamen.begin(), r.Raumnamen.end());
    }
    const size_t n = r.Raumtypen.size();
    tEinstellungsdateiWechsel datei(RaumfarbenDatei());
    for (tKolorierung& k : r.Kolorierungen) {
        k.Fuellungen.assign(n, tRaumfuellung{});
        k.Waende.assign(n, wand);
        k.Boeden.assign(n, boden);
        k.Decken.assign(n, decke);
        const std::string sektion = rki::Sektion(k);
        for (size_t t = 0; t < n; ++t) {
            std::string vorhanden;
            const std::string schluessel = "FillColor " + r.Raumtypen[t];
            if (!EinstellungLesen(sektion.c_str(), schluessel.c_str(), vorhanden))
                rki::TypSchreiben(sektion.c_str(), k, t, r.Raumtypen[t]);
            rki::TypLesen(sektion.c_str(), k, t, r.Raumtypen[t]);
        }
    }
}

void RaumnamenSchreiben() {
    const tRaumkolorierungen& r = Raumkolorierungen();
    rki::SchluesselErsetzen(rki::kRaumnamen, rki::gGeleseneRaumnamen, r.Raumnamen);
    rki::SchluesselErsetzen(rki::kRaumtypen, rki::gGeleseneRaumtypen, r.Raumtypen);
}

void AktiveKolorierungSchreiben() {
    const tRaumkolorierungen& r = Raumkolorierungen();
    EinstellungsSektionLoeschen(rki::kKolorierungen);
    for (size_t i = 0; i < r.Kolorierungen.size(); ++i)
        EinstellungSchreiben(rki::kKolorierungen, r.Kolorierungen[i].Name.c_str(),
                             static_cast<int32_t>(i) == r.Aktiv ? "1" : "0");
}

void KolorierungenSchreiben() {
    tRaumkolorierungen& r = Raumkolorierungen();
    tEinstellungsdateiWechsel datei(RaumfarbenDatei());
    for (const tKolorierung& k : r.Kolorierungen) EinstellungsSektionLoeschen(rki::Sektion(k).c_str());
    for (tKolorierung& k : r.Kolorierungen) {
        const std::string sektion = rki::Sektion(k);
        for (size_t t = 0; t < r.Raumtypen.size() && t < k.Fuellungen.size(); ++t)
            rki::TypSchreiben(sektion.c_str(), k, t, r.Raumtypen[t]);
    }
}

void RaumkolorierungenFreigeben() {
    Raumkolorierungen() = tRaumkolorierungen{};
    rki::gGeleseneRaumnamen.clear();
    rki::gGeleseneRaumtypen.clear();
}
