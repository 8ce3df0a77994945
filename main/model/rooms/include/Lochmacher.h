// Hole makers of doors and windows that are not (yet) elements: while a catalogue door or a
// constructed window is dragged over a wall, its tool places a maker between the wall's two face
// segments and registers it with them; the faces then show the opening's hole until the maker is
// taken away. The maker's outlines are those the element would cut (doors: the frame's outlines
// scaled to the door; windows: the window library's outlines).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "FTWLLochmacher.h"
#include "Tuer.h"
#include "Wandoeffnung.h"

struct tFensterBau;

class tFTWLLochmacher : public tFTWLLochmacherInterface {
public:
    ~tFTWLLochmacher() override;

    float diePosition = 0;
    tkvUrmauer* dieMauer = nullptr;
    tkvSegment* daslSegment = nullptr;
    tkvSegment* dasrSegment = nullptr;
    tV2 dieRichtung;      // along the axis: start to end with the side set, else end to start
    bool dieSeite = false;
    float dieSkalierung = 1;

    void NeuePosition(tkvUrmauer* mauer, tkvSegment* links, tkvSegment* rechts, float position, bool seite) override;
    void Loecherausschneiden(tkvSegment* segment, tkvRoomWallAdder& adder, int32_t wert, bool seite, const tV2& O,
                             const tV2& D, float Ov, float Sh, float Sv, float B, float T) override;
    void Seitenteile(tkvSegment*, tkvRoomWallAdder&) override {}
    void SegmentEntfernt(tkvSegment* segment) override;

    virtual int32_t MachtNLoecher(bool nurEines) const = 0;
    virtual bool SichtbaresLoch() const { return true; }
    virtual const tOeffnungsUmriss* OeffnungenInnen(int32_t loch) const = 0;
    virtual const tOeffnungsUmriss* OeffnungenAussen(int32_t loch) const = 0;
    // Level k at the maker: 0 unplaced; else floor and ceilings from the rooms on both sides,
    // the wall's storey's without them and for any other kind.
    float Niveau(int32_t k) const;
    bool Platziert() const { return dieMauer && daslSegment && dasrSegment; }

private:
    // Takes the maker off the faces it was registered with and forgets them.
    void Abmelden();
};

class tTuerLochmacher : public tFTWLLochmacher {
public:
    // The door data as the door's 62-byte record gives them, on its frame (nil: no outlines).
    tTuerLochmacher(const tTuerDaten& daten, const tZargenInfo* zarge);
    tTuerDaten dieDaten;
    const tZargenInfo* dasZargenInfo = nullptr;
    std::vector<tOeffnungsbox> dieBoxen;
    std::vector<tOeffnungsUmriss> dieInnen, dieAussen;

    void NeueBreite(float breite) override;
    int32_t MachtNLoecher(bool nurEines) const override;
    const tOeffnungsUmriss* OeffnungenInnen(int32_t loch) const override;
    const tOeffnungsUmriss* OeffnungenAussen(int32_t loch) const override;

private:
    void BesorgeOeffnungsdaten();
    const tOeffnungsUmriss* Umriss(bool kopienInnen, int32_t loch) const;
};

class tFensterLochmacher : public tFTWLLochmacher {
public:
    // The built window is the tool's; it must outlive the maker.
    explicit tFensterLochmacher(const tFensterBau& fenster);
    const tFensterBau& dasFenster;

    void NeueBreite(float breite) override;
    int32_t MachtNLoecher(bool nurEines) const override;
    const tOeffnungsUmriss* OeffnungenInnen(int32_t loch) const override;
    const tOeffnungsUmriss* OeffnungenAussen(int32_t loch) const override;

private:
    std::vector<tOeffnungsUmriss> dieInnen, dieAussen;
};

// The makers for a door's 62-byte record (its frame found by the door manager from the type
// word; nil without a manager or frame) and for a built window.
std::unique_ptr<tFTWLLochmacher> LochmacherFuerTuer(const uint8_t* daten);
std::unique_ptr<tFTWLLochmacher> LochmacherFuerFenster(const tFensterBau& fenster);
