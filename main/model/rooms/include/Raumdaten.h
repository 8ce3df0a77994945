// What a room keeps across every rebuild of its storey beyond number and name: remark, usage,
// enclosure, plaster, fill, openness, living-area kind, room type, label switches and prefixes,
// and its two labels. The walls carry it with the persistent room record; this layer makes it
// when a rebuild makes a record, names the record and keeps the labels in step when a room
// takes the record.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Raum.h"

class tRaumtext;
class tovpWohneinheit;

// Label switches: which lines a room label shows.
namespace raumlabel {
constexpr int32_t Name = 1, Bemerkung = 2, Wohneinheit = 4, Flaeche = 8, FlaechenFormel = 16, Volumen = 32,
                  Nutzung = 64, NGF2 = 128, NGF2Formel = 256, NRI = 512, NRIFormel = 1024, Wohnflaechenart = 2048,
                  NGF8 = 4096, NGF8Formel = 8192, NGF1 = 0x4000, NGF1Formel = 0x8000, NGFSumme = 0x10000,
                  Umfang = 0x20000;
}  // namespace raumlabel

constexpr int32_t FuellstilGroesse = 31;
constexpr int32_t AnzahlPraefixe = 15;

class tPersRaumDaten : public tPersRaumZusatz {
public:
    tPersRaumDaten();
    ~tPersRaumDaten() override;

    std::string dieBemerkung;
    tovpWohneinheit* dieWohneinheit = nullptr;   // the unit that lists this room (not owned)
    int32_t dieAZFlags = 0;
    std::string dieNutzungsart = "1";   // ordinal text of the DIN 277 usage
    uint8_t dieUmschliessungsart = 1;
    int32_t derPutz = -1;               // persistent index of the plaster material
    float diePutzstaerke = 0.015f;
    bool nichtInsRaumbuch = false;
    float dieFuellfarbe[3] = {1, 1, 1};
    int32_t dasFuellmuster = 6;
    bool ObenOffen = false, UntenOffen = false, UAAutomatisch = true;
    uint8_t dieWohnflaechenart = 0;
    int32_t dieTransparenz = 0;
    uint8_t derFuellstil[FuellstilGroesse] = {};
    int32_t dieMateriallisteID = 0;
    int32_t dieLichtBlobIDs[2] = {0, 0};
    bool TexteZusammen = true;
    std::string derRaumtyp;
    bool mitPraefixen = false;
    std::array<std::string, AnzahlPraefixe> diePraefixe;
    std::unique_ptr<tRaumtext> dieBeschriftung;
    std::unique_ptr<tRaumtext> dieBeschriftungName;

    uint8_t Wohnflaechenart() const override { return dieWohnflaechenart; }
    float Putzstaerke() const override { return diePutzstaerke; }
};

// Program settings the rooms read.
struct tRaumVorgaben {
    int32_t AZFlags = raumlabel::Name | raumlabel::Flaeche;
    bool TexteZusammen = true;
    bool PraefixeZeigen = true;
    bool VorgabePraefixeErlaubt = true;
    std::array<std::string, AnzahlPraefixe> Praefixe;
    bool FormelnExakt = true;   // "Formeln im Rauminfo exakt berechnen"
    float Putzstaerke = 0.015f;
};
tRaumVorgaben& RaumVorgaben();

// The room data of a record (made on first use, so records of the bare walls layer take them too).
tPersRaumDaten& RaumDaten(tPersistenterRaum& p);

// Installs the room layer into the walls' rebuild and as the room book's source of rooms. The
// program calls it once at start.
void RaeumeAnmelden();

// The rooms of a storey as the views show them: the flat (room 0) first, then the traced rooms;
// empty for a storey without walls. The program installs it as the views' source of rooms.
std::vector<void*> RaeumeDesGeschosses(tkvEinGeschoss* geschoss);

// The smallest n from 1 that no record's name "Raum n" (string 4192, compared without regard to
// case) uses; only n up to the number of records count.
int32_t NaechsteFreieRaumnummer(const tPersistenteRaeume& feste);
// Records still named "<unbenannt>" are named "Raum n" with the next free n.
void Durchnumerieren(tPersistenteRaeume& feste);
// The name a new record takes: string 4192 with n.
std::string RaumnameMitNummer(int32_t n);

// Enclosure kind 3 for a room open to above or joined to the flat, else 1 (when automatic).
void UAUpdaten(tPersistenterRaum& p);
// New label switches; the label composes its text again.
void SetzeAZFlags(tPersistenterRaum& p, int32_t bits);
// The room leaves its housing unit and joins another (nil: none); the label shows the unit.
// Nothing happens for the current unit unless erzwingen is set.
void WechselWohneinheit(tPersistenterRaum& p, tovpWohneinheit* einheit, bool erzwingen = false);
// New name and remark; the name label shows the name.
void Setze(tPersistenterRaum& p, const std::string& name, const std::string& bemerkung);
