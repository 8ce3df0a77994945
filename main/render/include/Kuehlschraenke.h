// Construction freezers: while an opening is dragged along a wall in a 3D view, the wall's
// segments are taken out of the storey's resting scene (frozen) and drawn each frame as small
// rooms of their own over the resting picture. A freezer holds the frozen pieces and their cached
// engine rooms; the view managers draw it through the program-wide slots below.
#pragma once
#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "GlobaleMBDaten.h"
#include "kvobj.h"

class tFZBuffer;
class tMBManager;
class tRectShape;
class tkvSegment;
class tkvUrmauer;
class tKonstruktionsKuehlschrankInterface;
// The hole maker of the dragged opening (the openings' side); the freezers only pass it on.
class tFTWLLochmacherInterface;

// Where a freezer draws: the buffer of a selector, and the resting picture put back over a
// rectangle before the first frozen piece of a frame is drawn.
class tKuehlschrankPuffer {
 public:
  virtual ~tKuehlschrankPuffer() = default;
  virtual tFZBuffer* Puffer(int32_t auswahl) = 0;
  virtual void Wiederherstellen(const recttyp& bereich) = 0;
};

class tKonstruktionsKuehlschrankInterface : public TBPObject {
 public:
  virtual bool MitLoechern(bool an) = 0;
  // The list with the frozen pieces' rooms added, so that exports and ray tracing still see them;
  // the given list itself when nothing is frozen.
  virtual std::vector<kviobjtyp*> ListeErweitern(const VisInfo& sicht, const std::vector<kviobjtyp*>& liste) = 0;
  virtual void MacheTransparent(bool an) = 0;
};

class tMauerKuehlschrankInterface : public tKonstruktionsKuehlschrankInterface {
 public:
  // Freezes the segments of both long faces of the wall and releases every other piece; true
  // when anything changed. alle: every piece held stays frozen.
  virtual bool MauerPraeparieren(tkvUrmauer* mauer, bool alle) = 0;
  virtual bool SegmentePraeparieren(tkvSegment* a, tkvSegment* b, bool alle) = 0;
  static tMauerKuehlschrankInterface* Erzeugen(tFTWLLochmacherInterface* lochmacher);
};

// One frozen segment and its rooms by [with hole maker][shown storey below][shown storey above].
class tSegmentReferenz {
 public:
  explicit tSegmentReferenz(tkvSegment* segment) : dasSegment(segment) {}
  ~tSegmentReferenz();
  tSegmentReferenz(const tSegmentReferenz&) = delete;
  tSegmentReferenz& operator=(const tSegmentReferenz&) = delete;

  tkvSegment* dasSegment = nullptr;  // not owned
  bool Markiert = false;
  kviobjtyp* Raeume[2][2][2] = {};

  // Drops the rooms cut by the hole maker (the opening moved) and marks the piece to stay frozen.
  void Markieren();
  bool InKuehlschrank();   // released; true when that changed
  bool AusKuehlschrank();  // frozen; true when that changed
  void MitGs(const VisInfo& sicht, bool& unten, bool& oben) const;
  // The piece's room for the info, built when missing; nil when it cannot be built.
  kviobjtyp* RoomhandleBesorgen(const VisInfo& sicht, int32_t h, tFTWLLochmacherInterface* lochmacher);
};

class tMauerKuehlschrank : public tMauerKuehlschrankInterface {
 public:
  explicit tMauerKuehlschrank(tFTWLLochmacherInterface* lochmacher);
  ~tMauerKuehlschrank() override;

  bool MitLoechern(bool an) override;
  std::vector<kviobjtyp*> ListeErweitern(const VisInfo& sicht, const std::vector<kviobjtyp*>& liste) override;
  void MacheTransparent(bool) override {}
  bool MauerPraeparieren(tkvUrmauer* mauer, bool alle) override;
  bool SegmentePraeparieren(tkvSegment* a, tkvSegment* b, bool alle) override;

  void NeuesSegment(tkvSegment* segment);
  bool Preparieren(bool alle);
  bool RefAktiv(tSegmentReferenz& r, const VisInfo& sicht);
  int32_t Anzahl() const { return static_cast<int32_t>(dieSegmente.size()); }
  tSegmentReferenz* Referenz(int32_t i) const { return dieSegmente[static_cast<size_t>(i)]; }
  // Draws the active pieces for the manager's view; true when at least one was drawn.
  bool sbRendern(tMBManager* manager, tRectShape* form, bool erstes, int32_t& auswahl, tKuehlschrankPuffer* puffer);

 private:
  std::vector<tSegmentReferenz*> dieSegmente;  // owned, sorted by the segment's address
  tFTWLLochmacherInterface* dasXFTWLLoch = nullptr;
  bool mitLoechern = false;
};

// ---- what the view managers call --------------------------------------------------------------------
// The live freezer's pieces over the manager's picture; false when no freezer lives.
bool KuehlschrankRendern(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer, int32_t auswahl);
// The same for a whole-world redraw: the manager's client rectangle joins the shape first.
bool KuehlschrankWeltRendern(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer, int32_t auswahl);
bool KuehlschrankRendernVooDoo(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer);
bool KuehlschrankWeltRendernVooDoo(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer);
bool KuehlschrankTransparenz(bool& transparent);
// True when the last preparation froze or released anything (the resting scene needs a redraw).
bool KuehlschrankGeaendert();
