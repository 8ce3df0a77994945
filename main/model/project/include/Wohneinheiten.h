// Housing units: groups of rooms and balconies across storeys and buildings, with their colour and
// fill style, and the project's collection of them with its image in the project file.
//
// A unit keeps its rooms and balconies by the keys the image stores (a room's key from the file
// it was saved in, a balcony's unique id, and the ids in the unit's order); they are written back
// as read until rooms and balconies of this program claim them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int32_t kWohneinheitKopf = 71;
constexpr int32_t kWohneinheitKopfAlt = 24;
constexpr int32_t kWohneinheitVersion = 3;
constexpr int32_t kWohneinheitenKopf = 20;
constexpr int32_t kWohneinheitenKopfAlt = 16;

struct tWohneinheitVorgaben {
    float Farbe[3] = {1, 1, 1};
    int32_t Deckkraft = 255;
    uint8_t Fuellstil = 0;
};
tWohneinheitVorgaben& WohneinheitVorgaben();

class tovpWohneinheit {
public:
    tovpWohneinheit(const char* name, const char* bemerkung);
    std::string Name, Bemerkung;
    float Farbe[3] = {1, 1, 1};
    int32_t Deckkraft = 255;
    uint8_t Fuellstil[31] = {};
    bool Geloescht = false;
    // Keys as stored: rooms, balconies and the unit's order of both.
    std::vector<int32_t> Raeume, Balkone, Reihenfolge;
    // The image's own version and header size, kept so that it is written as it was read.
    int32_t Version = kWohneinheitVersion;
    int32_t Kopf = kWohneinheitKopf;

    void RaumHinzufuegen(int32_t schluessel);
    void RaumEntfernen(int32_t schluessel);
    int32_t nBytesZumSpeichern() const;
    void InSpeicherSchreiben(std::vector<uint8_t>& ziel) const;
    // Reads one image at pos (advanced past it); nil for a short or damaged image.
    static std::unique_ptr<tovpWohneinheit> AusSpeicher(const std::vector<uint8_t>& block, size_t& pos);
};

class tovpAlleWohneinheiten {
public:
    tovpAlleWohneinheiten();
    std::vector<std::unique_ptr<tovpWohneinheit>> Einheiten;   // the empty unit among them
    tovpWohneinheit* LeereWohnEinheit = nullptr;
    int32_t LeerIndex = 0;

    // "Wohnung %li" with the number of units + 1 when no name is given.
    tovpWohneinheit* NeueEinheit(const char* name);
    // The empty unit stays; another one is marked deleted, its rooms go to the empty unit and it
    // leaves the collection (handed back to the caller).
    std::unique_ptr<tovpWohneinheit> LoescheEinheit(tovpWohneinheit* e);
    // The same as one undo step (every view hears of it, undo puts the unit back at its place);
    // without an undo list the unit goes at once. False for nil, the empty unit or a stranger.
    bool LoescheEinheitMitUNDO(tovpWohneinheit* e);
    tovpWohneinheit* EinheitMitName(const char* name) const;
    int32_t IndexVon(const tovpWohneinheit* e) const;
    void AllesLoeschen();

    std::vector<uint8_t> SpeicherBesorgen() const;
    // False for an unreadable header or a newer version: the collection stays as it was. Units
    // whose image cannot be read are skipped.
    bool AusSpeicherLaden(const std::vector<uint8_t>& block);
};
bool IstNameDerLeerenEinheit(const char* name);
tovpAlleWohneinheiten& AlleWohneinheiten();
