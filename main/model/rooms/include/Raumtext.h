// Room labels: every persistent room owns a label with the room's data, one line per label
// switch, and a name label with its name. The label composes both texts from the room's data
// and centres itself on the room; the name label sits one line above it. A label placed by hand
// stays where it is until its room moves by more than half a metre.
#pragma once
#include <cstdint>
#include <string>

#include "Vektoren.h"

class tPersistenterRaum;

// Plan texts measure in text units of 10 points (0.0035277777 m in the plan).
constexpr float TexteinheitInMetern = 0.00035277777f * 10;
constexpr int32_t TextstilGroesse = 68;

class tRaumtext {
public:
    tRaumtext(tPersistenterRaum* p, bool nameLabel);

    tPersistenterRaum* derPersRaum = nullptr;
    bool istNameLabel = false;
    std::string derText = "Dummy";
    tV2 derAnker;
    float derWinkel = 0;                  // rotation angle in radians (quarter turns by right-click)
    uint8_t derTextstil[TextstilGroesse] = {};   // font description and two values, as stored
    uint8_t dasFesteLabel = 0;            // placed by hand
    tV2 derLetzteSchwerpunkt;
    bool eigenerText = false;            // a name label showing a text of its own

    int32_t Zeilen() const;
    float Breite() const;   // in text units
    float Hoehe() const;

    // Composes the label's lines and the name label's text from the room's data.
    void TextZusammenstellen();
    // Centres the label on its room's contour (unless placed by hand and the room stayed put)
    // and puts the name label one line above it.
    void Positionieren();
    void NeueDaten() {
        TextZusammenstellen();
        Positionieren();
    }
    // A move by hand.
    void NeuePosition(const tV2& p) {
        derAnker = p;
        dasFesteLabel = 1;
    }
    // A move by hand of one of the coupled pair: the partner moves by the same displacement.
    void NeuePositionEx2(const tV2& p);
};

// Breaks text into lines of at most grenze text units, after the characters of nach and before
// those of vor (a word longer than the limit stays whole).
std::string Umbrechen(const std::string& text, float grenze, const char* nach, const char* vor);
// The label's wrap limit for a formula in a room of the given width, in text units.
float Umbruchgrenze(float raumbreite);
