// A room's room-book quantities on horizontal slices cut at the roofs: the whole room, the parts
// lower and higher than a minimum height, and for the living area the parts below, between and
// above two height lines, each weighted, with a flat deduction for shell dimensions.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Geschoss.h"
#include "RBVolumenClipper.h"

class tkvRaum;
class tkvKontur;
class tFormel;
class TCollection;

// The living-area settings (the settings dialog keeps and edits them).
struct tWohnflaechenEinstellungen {
    float UntereLinie = 1.0f;
    bool UntereLinieAnzeigen = false, UntereLinieBenutzen = true;
    float GewichtUnten = 0.0f;
    float ObereLinie = 2.0f;
    bool ObereLinieAnzeigen = false, ObereLinieBenutzen = true;
    float GewichtZwischen = 0.5f;
    float GewichtOben = 1.0f;
    bool Nischen = false;
    float MinNischentiefe = 0.13f;
    bool Stuetzen = false;
    float MinStuetzenflaeche = 0.1f;
    bool Erker = false;
    float MaxErkerflaeche = 0.5f;
    uint8_t Treppenmodus = 0;   // 0 no deduction, 1 valued as attic parts, 2 lower than the height deducted
    float Treppenhoehe = 2.0f;
    uint8_t Fertigmasse = 1;    // set: finished dimensions with plaster; clear: shell dimensions less 3%
};
tWohnflaechenEinstellungen& WohnflaechenEinstellungen();

// How much of a room counts as living area by its usage kind 0 .. 3 (1.0, 0.5, 0, 0.25).
float Nutzungsfaktor(uint8_t nutzungsart);

class tRBVolumenBestimmer;

// The ninth slice: the living area made from the determiner's other slices.
class tIIBVVolumenClipper : public tRBVolumenClipper {
public:
    tIIBVVolumenClipper(tRBVolumenBestimmer* bestimmer, int32_t extraKonturen, const Dachliste* daecher, float m,
                        tkvRaum* raum);
    tRBVolumenBestimmer* derBestimmer = nullptr;
    // The slice set the formula reads (the determiner's own while no hole maker cuts the floor).
    std::array<std::unique_ptr<tRBVolumenClipper>, 9>* dieAktiven = nullptr;

    tFormel* NGFFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur, int32_t praezision,
                       float minStuetze, bool mitStuetzen, int32_t variante, float dicke, float dickeFaktor,
                       float faktor) override;
    float NGFFlaeche(int32_t variante, bool mitStuetzen, const tkvKontur* kontur, float dicke) override;

private:
    tFormel* Zonenterm(int32_t art, float gewicht, const char* format, const char* dickeFormat,
                       const tkvKontur* kontur, int32_t praezision, bool mitStuetzen, int32_t variante,
                       float dicke, float dickeFaktor, float faktor);
};

class tRBVolumenBestimmer {
public:
    // m: the minimum height (rooms make theirs with 0.01). daecher: the roofs that cut the room
    // (nil: those of the room's building); a given list must outlive the determiner.
    tRBVolumenBestimmer(tkvRaum* raum, float m, const Dachliste* daecher = nullptr);
    virtual ~tRBVolumenBestimmer();
    tRBVolumenBestimmer(const tRBVolumenBestimmer&) = delete;
    tRBVolumenBestimmer& operator=(const tRBVolumenBestimmer&) = delete;

    tkvRaum* derRaum = nullptr;
    float Mindesthoehe = 0.01f;
    // By slice kind: 0 the room, 1/2 below/above m, 3/4 below/above the lower line, 5/6 below/
    // above the upper line, 7 between the lines, 8 the living area; nil when empty or failed.
    std::array<std::unique_ptr<tRBVolumenClipper>, 9> dieClipper;

    void dieVolumenInitialisieren();
    virtual void VolumenInitialisierenEX(std::array<std::unique_ptr<tRBVolumenClipper>, 9>& ziel,
                                         const TCollection* extra, bool mitWohnflaeche);

    // The formula of slice art; its value in wert and, when positive, its text appended.
    bool NGFFormelInPuffer(std::string& text, const char* format, const tkvKontur* kontur, int32_t praezision,
                           bool mitStuetzen, float& wert, int32_t variante, int32_t art, float dicke,
                           float dickeFaktor, float faktor, const char* dickeFormat);
    tFormel* NGFFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur, int32_t praezision,
                       float minStuetze, bool mitStuetzen, int32_t variante, int32_t art, float dicke,
                       float dickeFaktor, float faktor);
    float NGFFlaeche(int32_t art, int32_t variante, const tkvKontur* kontur, bool mitStuetzen, float dicke);
    bool NRIFormelInPuffer(std::string& text, const char* format, const tkvKontur* kontur, int32_t praezision,
                           bool mitStuetzen, float& wert, float dicke, float dickeFaktor, float faktor,
                           const char* dickeFormat);
    float NRIVolumen(bool mitStuetzen, const tkvKontur* kontur, float dicke);

private:
    std::unique_ptr<tRBVolumenClipper> Scheibe(uint8_t art, const TCollection* extra, const tDachclipErgebnis* teile,
                                               float unten, float oben, bool mitWohnflaeche);
    bool FormelInPuffer(tFormel* f, std::string& text, float& wert);
    Dachliste dieGeholten{};   // the building's roofs, taken at creation (owned)
    const Dachliste* dieDaecher = &dieGeholten;
};
