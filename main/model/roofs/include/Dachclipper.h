// The roof clipper: cuts a set of plan contours (an outer contour and its holes) at the roofs of
// a building within a height band, through the 3D engine's roof clipping, and keeps what the
// engine answers: the area that exists at all in the band (the bottom result), the area that
// keeps the band's full height (the top result), the roof pieces over the contours and one
// height table per contour edge. Claddings, contour clippers and room-book clippers derive from
// it, fill its contours, clip and read the results.
#pragma once
#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "Vektoren.h"
#include "kvroofclip.h"

struct Dachliste;

// The roofs of a roof list that have a library handle, ended by nil as the engine reads them,
// with their storeys' levels and the first value of each roof's id (ended by 0).
struct tDachgriffe {
    std::vector<void*> Griffe;
    std::vector<float> Hoehen;
    std::vector<int32_t> IDs;
    explicit tDachgriffe(const Dachliste& l);
    bool Leer() const { return Griffe.size() < 2; }
};

// One result group: kind 1 the contours stand unchanged, 2 the list holds the clipped
// polygons (also when it is empty); any other kind is read as no area.
struct tDachclipErgebnis {
    int32_t Art = 1;
    int32_t Anzahl = 0;
    kvpolholtyp* Liste = nullptr;   // the engine's, freed through it
};

class tovpDachclipper : public TBPObject {
public:
    // Room for n + 1 input contours (index 0 the outer one).
    explicit tovpDachclipper(int32_t n);
    ~tovpDachclipper() override;
    tovpDachclipper(const tovpDachclipper&) = delete;
    tovpDachclipper& operator=(const tovpDachclipper&) = delete;

    void KonturenLoeschen() { konturen_.clear(); }
    // Takes the points as contour index (false, nothing set, past the capacity).
    bool SetzeKontur(int32_t index, std::vector<tV2> punkte);
    // The wall outlines with the ids of their walls, for the clipping with ids.
    bool InitFloorInEx(int32_t n);
    bool SetzeKonturEX(int32_t index, std::vector<tV2> punkte, int32_t elementID);

    // Clears every result, sets the band and computes the wanted parts from all contours.
    bool ClippeAnDaechernEX(const Dachliste& daecher, int32_t modus, float unten, float oben, bool wollA,
                            bool wollDachstuecke, bool wollB, bool wollKanten);
    bool ClippeAnDaechernsegIDsEX(const Dachliste& daecher, int32_t modus, float unten, float oben, bool wollA,
                                  bool wollDachstuecke, bool wollB, bool wollKanten);
    // As ClippeAnDaechernEX, through the engine's clipping at the roofs alone.
    bool ClippeAnDaechernOnly(const Dachliste& daecher, int32_t modus, float unten, float oben, bool wollA,
                              bool wollDachstuecke, bool wollB, bool wollKanten);
    // The wanted parts again at the band already set; alleKonturen clear: contour 0 alone.
    virtual bool ClippeAnDaechernInternsegIDs(const Dachliste& daecher, int32_t modus, bool wollA,
                                              bool wollDachstuecke, bool wollB, bool wollKanten, bool alleKonturen);
    virtual bool ClippeAnDaechernIntern(const Dachliste& daecher, int32_t modus, bool wollA, bool wollDachstuecke,
                                        bool wollB, bool wollKanten, bool alleKonturen);
    virtual bool ClippeAnDaechernInternOnly(const Dachliste& daecher, int32_t modus, bool wollA,
                                            bool wollDachstuecke, bool wollB, bool wollKanten, bool alleKonturen);

    // The point lies in the clipped area of result B (mitB) or A.
    bool Innerhalb(const tV2& p, bool mitB) const;

    int32_t AnzahlKonturen() const { return static_cast<int32_t>(konturen_.size()); }
    const std::vector<tV2>& Eingabekontur(int32_t i) const { return konturen_[static_cast<size_t>(i)]; }
    const tDachclipErgebnis& ErgebnisA() const { return a_; }   // the bottom result
    const tDachclipErgebnis& ErgebnisB() const { return b_; }   // the top result
    int32_t AnzahlDachstuecke() const { return anzahlStuecke_; }
    const kvroofpol3dtyp* Dachstuecke() const { return stuecke_; }
    int32_t AnzahlKanten() const { return anzahlKanten_; }
    const kvlamhtyp* Kanten() const { return kanten_; }
    float Grundhoehe() const { return grundhoehe_; }
    float Bandhoehe() const { return bandhoehe_; }
    // How the last clipping bound a wall id to a roof id (the engine asks it through a callback).
    static int32_t WandGegenDach(int32_t wandID, int32_t dachID);

protected:
    // Whatever a subclass derived from the results goes stale: every clipping calls this first.
    virtual void AreaResultsLoeschen() {}
    // How the wall with this id stands to the roof with that id: 0 the roof leaves its outline
    // alone, 1 it clips it, 2 it adds it. Clippers without wall outlines answer 0.
    virtual int32_t WandregelFuer(int32_t wandID, int32_t dachID) const {
        (void)wandID, (void)dachID;
        return 0;
    }

private:
    void ErgebnisseLoeschen(bool a, bool stuecke, bool b, bool kanten);
    enum class tClipweg { Normal, MitIDs, NurDaecher };
    bool Clippen(const Dachliste& daecher, int32_t modus, bool wollA, bool wollDachstuecke, bool wollB,
                 bool wollKanten, bool alleKonturen, tClipweg weg);

    int32_t kapazitaet_ = 0;
    std::vector<std::vector<tV2>> konturen_;
    std::vector<std::vector<tV2>> wandKonturen_;
    std::vector<int32_t> wandIDs_;
    tDachclipErgebnis a_, b_;
    int32_t anzahlStuecke_ = 0;
    kvroofpol3dtyp* stuecke_ = nullptr;
    int32_t anzahlKanten_ = 0;
    kvlamhtyp* kanten_ = nullptr;
    float grundhoehe_ = 0, bandhoehe_ = 0;
};
