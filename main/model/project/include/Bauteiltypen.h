// Component types: the program-wide classification of building parts by construction status
// ("Ohne Zuordnung", "Bestand", "Abbruch", "Neubau" and the user's own), each with two drawing
// styles and a surface. They live in the settings section "Bauteiltypen" and in every project,
// whose own types are merged with the settings' on loading.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The main program's surface record: 52 bytes packed in this order.
struct tOberflaechenDaten {
    uint8_t texturiert = 0;
    uint8_t mischen = 0;
    float Farbe[3] = {0, 0, 0};
    float xRaport = 0, yRaport = 0, Drehung = 0, Breite = 0, Hoehe = 0;
    uint8_t OrgMasse = 0;
    int32_t Textur = 0;
    float du = 0, dv = 0;
    uint8_t facettieren = 0;
    float Facettenlaenge = 0;
};
constexpr int32_t kOberflaecheGroesse = 52;
void OberflaecheKodieren(const tOberflaechenDaten& o, uint8_t* ziel);
void OberflaecheDekodieren(const uint8_t* quelle, tOberflaechenDaten& o);
// The default surface: grey 0.7, scales 1, the texture's own size, no texture, facets of 0.015.
tOberflaechenDaten OberflaechenPropsInitialisieren();
// Scales and sizes not above 1e-15 become 1, then each is kept within 0.01..100.
void TexPropsBegrenzen(tOberflaechenDaten& o);

struct tBauteiltyp {
    std::string Name;
    int32_t Linienstil1 = 0;
    float Liniendicke1 = 0;
    float Linienfarbe1[3] = {0, 0, 0};
    int32_t Fuellfarbe1 = 0, Transparenz1 = 0;
    int32_t Linienstil2 = 0;
    float Liniendicke2 = 0;
    float Linienfarbe2[3] = {0, 0, 0};
    int32_t Fuellfarbe2 = 0, Transparenz2 = 0;
    tOberflaechenDaten Oberflaeche;
    bool operator==(const tBauteiltyp& b) const;
};
std::vector<tBauteiltyp>& Bauteiltypen();
// The four built-in types.
std::vector<tBauteiltyp> EingebauteBauteiltypen();

// The settings: types start at a key and end with "Facettenlänge" and their number. Without any
// type the built-in ones are made and written. nurWennLeer: nothing when types are held.
bool BauteiltypenLesen(bool nurWennLeer);
void BauteiltypenSchreiben(bool sektionLeeren);
std::vector<tBauteiltyp> BauteiltypenAusEinstellungen();

// The project's image (chunk 0x8C0000): a 16-byte header and one 120-byte record per type with
// its name. Loading replaces the held types and appends the settings' types of other names.
std::vector<uint8_t> BauteiltypenBild(const std::vector<tBauteiltyp>& typen);
bool BauteiltypenAusBild(const std::vector<uint8_t>& bild, std::vector<tBauteiltyp>& typen, std::string& fehler);
// Registers the image with the project file.
void BauteiltypenAnmelden();
