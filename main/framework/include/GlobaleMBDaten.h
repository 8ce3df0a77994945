// The data that the managers of one view frame share: which buildings, storeys and housing
// units the frame shows, which are current and which are selected in addition, the section
// shown, and the visibility records derived from them for 3D views and for plans seen from
// above and from below. It notifies nobody: the managers call it, then redraw.
//
// Display modes of buildings, housing units and storeys: 0 only the current one, 1 all, 2 the
// current one and the selected ones.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "BPObjekt.h"
#include "Numerierobjekt.h"
#include "Speicherabbild.h"

class tovpGebaeude;
class tkvEinGeschoss;
class tOTPuffer;
class TWindowsObject;

// What a view shows. The lists hold references without owning them.
struct VisInfo {
  int32_t Art = 0;
  tGWGRListe* Geschosse = nullptr;  // visible storeys
  tkvEinGeschoss* aktG = nullptr;
  uint8_t Geschossanzeige = 0;
  tGWGRListe* Gebaeude = nullptr;   // visible buildings
  tovpGebaeude* aktGB = nullptr;
  uint8_t Gebaeudeanzeige = 0;
  tGWGRListe* WEs = nullptr;        // visible housing units
  void* aktWE = nullptr;
  uint8_t WEanzeige = 0;
  tGWGRListe* Raeume = nullptr;     // visible rooms
  void* Schnitt = nullptr;
  uint8_t Flag1 = 0, Flag2 = 0;
};
// Two records show the same (the kind is not compared).
bool VisInfoGleich(const VisInfo& a, const VisInfo& b);

// A visibility record with copies of its lists: what a view showed when it was taken, however
// the frame's record changes afterwards.
class tVisInfoKopie {
 public:
  explicit tVisInfoKopie(const VisInfo& v);
  ~tVisInfoKopie();
  tVisInfoKopie(const tVisInfoKopie&) = delete;
  tVisInfoKopie& operator=(const tVisInfoKopie&) = delete;
  const VisInfo& Sicht() const { return sicht_; }

 private:
  VisInfo sicht_;
};

// Where the housing units and the rooms of a storey come from: without a source the housing
// units are the project's own; storeys show no rooms until the rooms subsystem installs its source.
struct tSichtbarkeitsquellen {
  std::function<std::vector<void*>()> Wohneinheiten;
  // The rooms of the storey's wall list, the outside (room 0) first.
  std::function<std::vector<void*>(tkvEinGeschoss*)> Raeume;
};
tSichtbarkeitsquellen& Sichtbarkeitsquellen();
// The housing units as the views see them: the installed source's, else the project's own.
std::vector<void*> WohneinheitenDerSicht();

// One building of the project as a frame sees it.
struct tGebaeudeEintrag {
  tovpGebaeude* dasGebaeude = nullptr;
  tkvEinGeschoss* aktG = nullptr;
  tGWGRListe* dieSelektiertenGs = nullptr;  // owned list, the storeys not owned
  uint8_t Geschossanzeige = 0;
};

class tGlobaleMBDaten : public TCollection {
 public:
  // A nil building means the project's first, a nil storey the first storey of that building,
  // a nil unit the empty default unit.
  tGlobaleMBDaten(tkvEinGeschoss* aktG = nullptr, uint8_t geschossanzeige = 1, tovpGebaeude* aktGB = nullptr,
                  uint8_t gebaeudeanzeige = 1, void* aktWE = nullptr, uint8_t weAnzeige = 1);
  ~tGlobaleMBDaten() override;

  VisInfo Sicht;        // what 3D views show
  VisInfo VisInfo2D;    // plans from above: storeys and rooms replaced
  tGWGRListe die2DVisGS, die2DVisRs;
  tGWGRListe selektierteGBs, selektierteWEs;
  int32_t aktGBIndex = 0;
  void* derSchnitt = nullptr;
  VisInfo VisInfo2DvU;  // plans from below
  tGWGRListe die2DvUVisGS, die2DvUVisRs;
  void* dasVooDooFenster = nullptr;
  tOTPuffer* derOTPuffer = nullptr;  // owned: the frame's frame buffers, made by a 3D view's manager
  void* dieKamera = nullptr;

  void FreeItemIntern(void*& item) override;
  tGebaeudeEintrag* Eintrag(int32_t i) const { return static_cast<tGebaeudeEintrag*>(At(i)); }

  void NeuesGebaeude(tovpGebaeude* gebaeude, uint8_t geschossanzeige);
  int32_t Gebaeudeindex(tovpGebaeude* gebaeude) const;
  tkvEinGeschoss* AktGvonGB(tovpGebaeude* gebaeude) const;
  void Aktualisieren();
  void NeueSichtbarkeit();
  void WechsleGeschoss(tkvEinGeschoss* g);
  void WechsleGebaeude(tovpGebaeude* b);
  void WechsleEinheit(void* we);
  void SetzeGebaeudeanzeige(uint8_t modus);
  void SetzeWEanzeige(uint8_t modus);
  void SetzeGeschossanzeige(uint8_t modus);
  bool SetzeGebaeudeSichtbarkeit(tovpGebaeude* b, bool sichtbar);
  bool SetzeGeschossSichtbarkeit(tkvEinGeschoss* g, bool sichtbar);
  void SetzeSchnitt(void* schnitt);
  int32_t nAktSichtbareGebaeude() const { return selektierteGBs.Count; }
  int32_t nAktGebaeude() const;
  int32_t nAktSichtbareGeschosse() const;
  void UebernehmenVon(const tGlobaleMBDaten* andere);
  // The choice of the current building's shown storeys in its dialog; on OK the choice applies
  // (the current storey is made current again). True exactly for OK.
  bool dlgAngezeigteGeschosse(TWindowsObject* parent);
  // The same for the shown buildings (while a design variant is current: the variant's chosen
  // buildings and mode) and the shown housing units.
  bool dlgAngezeigteGebaeude(TWindowsObject* parent);
  bool dlgAngezeigteWohnEinheiten(TWindowsObject* parent);

  // The arrays of the view frame's memory image: one Longint per value, little-endian. Each
  // reader consumes exactly its count; a count beyond what remains is refused and nothing
  // changes. Stored storey ids pass through the load's id translation.
  using tIDUebersetzung = std::function<int32_t(int32_t)>;
  void SichtbareGeschosseInSpeicher(tSpeicherCursor& c) const;
  void SichtbareGebaeudeInSpeicher(tSpeicherCursor& c) const;
  void RestAktGeschosseInSpeicher(tSpeicherCursor& c) const;
  void GeschossAnzeigeInSpeicher(tSpeicherCursor& c) const;
  void SelektierteWEsInSpeicher(tSpeicherCursor& c) const;
  bool SichtbareGeschosseAusSpeicher(tSpeicherCursor& c, int32_t anzahl, const tIDUebersetzung& uebersetzung = {});
  bool SichtbareGebaeudeAusSpeicher(tSpeicherCursor& c, int32_t anzahl);
  bool RestAktGeschosseAusSpeicher(tSpeicherCursor& c, int32_t anzahl, const tIDUebersetzung& uebersetzung = {});
  bool GeschossAnzeigeAusSpeicher(tSpeicherCursor& c, int32_t anzahl);
  bool SelektierteWEsAusSpeicher(tSpeicherCursor& c, int32_t anzahl);

 private:
  void SichtLeeren();
};
