// The door catalogue: door frames and leaves are 3D catalogue objects that carry extra chunks
// (1002 name and picture, 1003 wall-face mounting, 1004 door geometry, 1005 wall openings).
// Their chunks are outside input: every length and count is checked against the chunk, and an
// object whose chunks do not hold up is not taken.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BPObjekt.h"
#include "Speicherabbild.h"
#include "Tuerkatalogchunks.h"
#include "Wandoeffnung.h"

class tObjektlader;
class tObjektvorlage;
class tObjektinstanz;


struct tZargenGeometrie {
    int32_t Blattreihen = 0;        // 1 or 2
    bool verglast = false;          // glazed, see-through
    bool zweiFluegel = false;
    uint8_t Tuerart = 0;            // 1 swing, 2, 3 sliding, 4 garage; 0 otherwise
    float Drehpunkt[2][3] = {};     // hinge points of the leaf rows
    uint8_t Reste[2][12] = {};      // the 12 bytes behind each leaf list, kept
    std::string Blattliste[2];      // leaf file names separated by ";"
    float SeiteLinks = 0, SeiteRechts = 0;   // frame side widths
    float Tiefen[2] = {0.02f, 0.02f};
    float Seitenversatz = 0, SeitenversatzAnders = 0;
    float Oeffnungsbreite = 0;
    bool mitEinbau = false, EinbauInnen = false;
    float EinbauA = 0, EinbauB = 0, EinbauC = 0;
};

// An opening's extent: inner polygon, then outer polygon.
struct tOeffnungsbox {
    float Innen[4] = {}, Aussen[4] = {};   // min x, min y, max x, max y
};

class tZargenOderSeitenInfo : public TBPObject {
public:
    // Takes the loader; throws when chunk 1004 cannot be read.
    explicit tZargenOderSeitenInfo(tObjektlader* lader);
    ~tZargenOderSeitenInfo() override;
    int32_t derTyp = 0;
    std::string derDateiname;
    tZargenGeometrie dieGeometrie;
    tObjektlader* derLader = nullptr;   // owned
    tObjektvorlage* dasObjekt = nullptr;   // the 3D template, made on first use; owned
    float Breite() const;   // the object's width along x
    float Tiefe() const;    // its depth along y
    // The first hinge offsets of the entry's geometry record.
    const float* Drehpunkt() const { return dieGeometrie.Drehpunkt[0]; }
    // Makes the 3D template once from a copy of the loader; false when it cannot be had.
    bool BesorgeObjekt();
    // A new placed instance of the template (the caller owns it); nil on failure.
    tObjektinstanz* BesorgeObjektinstanz();
};

class tBlattInfo : public tZargenOderSeitenInfo {
public:
    using tZargenOderSeitenInfo::tZargenOderSeitenInfo;
};

class tZargenInfo : public tZargenOderSeitenInfo {
public:
    // Throws when chunk 1002 or 1005 cannot be read.
    explicit tZargenInfo(tObjektlader* lader);
    std::string derName;                      // display name (a title before "|")
    std::vector<uint8_t> dasBild;             // the stored bitmap file
    std::vector<tOeffnungsbox> dieBoxen;
    std::vector<tOeffnungsUmriss> dieInnen, dieAussen;
    std::vector<tBlattInfo*> dieBlaetter[2];  // not owned
    float dieOeffnungshoehe = 0;
    std::vector<uint8_t> derExtSpeicher;      // the extension folder's record; empty for built-in frames

    int32_t AnzahlOeffnungen() const { return static_cast<int32_t>(dieInnen.size()); }
    tBlattInfo* BlattInfo(int32_t reihe, int32_t index) const;
    int32_t BlattIndexAusName(int32_t reihe, const char* name) const;
    bool BTypOK(const int32_t indizes[2], int32_t hoechsteReihe, int32_t reihe) const;
    // The 3D instances of the frame and of a leaf of a row (nil when out of range or not made).
    tObjektinstanz* BesorgeZarge() { return BesorgeObjektinstanz(); }
    tObjektinstanz* BesorgeBlatt(int32_t reihe, int32_t index);

    // The frame reference a stored door names its frame and leaves by.
    int32_t nByteFuerNamenUndSo(const int32_t indizes[2], int32_t hoechsteReihe) const;
    bool OrvaninSpeicherSchreiben(tSpeicherCursor& c, const int32_t indizes[2], int32_t hoechsteReihe) const;
    // The leaf indices a stored reference names (-1 for a leaf no longer there); false for a
    // damaged reference.
    bool AusSpeicher(tSpeicherCursor c, int32_t indizes[2], int32_t hoechsteReihe) const;

private:
    void BreiteMitOeffnungenKorrigieren();
};

// Entries sorted by file name without regard to case; a second entry of a name is dropped.
class tZargenOderBlaetter : public TSortedCollection {
public:
    tZargenOderBlaetter() : TSortedCollection(true, 10, 10) {}
    int32_t Compare(void* a, void* b) override;
    tZargenOderSeitenInfo* Eintrag(int32_t i) const { return AtAls<tZargenOderSeitenInfo>(i); }
    tZargenOderSeitenInfo* MitNamen(const std::string& name) const;
    // Inserts the entry; false (the entry freed) when its name is taken.
    bool Aufnehmen(tZargenOderSeitenInfo* e);
};

class tAlleBlaetter : public tZargenOderBlaetter {
public:
    std::vector<tBlattInfo*> HoleBlattIndices(const std::string& liste) const;
};

class tAlleZargen : public tZargenOderBlaetter {
public:
    tZargenInfo* Zarge(int32_t i) const { return AtAls<tZargenInfo>(i); }
    void OrdneBlaetterZu(const tAlleBlaetter& blaetter);
    // The frame of a door type (low word); nil for an invalid type.
    tZargenInfo* ZargeFuer(int32_t typ) const;
    // Every entry takes its index as its type.
    void Durchnumerieren();
};

// Takes a catalogue object into the frames or the leaves by its chunks; false (the loader freed)
// when it is neither or its chunks are damaged.
bool KatalogobjektAufnehmen(tObjektlader* lader, tAlleZargen& zargen, tAlleBlaetter& blaetter);
