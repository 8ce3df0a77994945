// The application object of OrvanPlus with its message loop and thread messages, the main
// window with its menus, bars and settings, and the unit services that reach both.
#pragma once
#include "OwlApp.h"
#include "Dialogbasen.h"
#include "ExternerExport.h"
#include "Projektablauf.h"
#include "Symbolleiste.h"
#include "kvMDIFenster.h"

#include <functional>
#include <string>
#include <vector>

// Program messages and timers of the main window.
constexpr UINT_PTR kRahmenTimer = 21846;  // 50 ms: idle turns of the interface library
constexpr UINT kGrauMeldung = 1534;
constexpr uint16_t kCmBeenden = 1054;
constexpr uint16_t kCmNeuesFenster = 1441;
constexpr uint16_t kCmStartoptionen = 814;
// The project commands of the file menu.
constexpr uint16_t kCmNeu = 801, kCmOeffnen = 802, kCmSpeichern = 803, kCmSpeichernUnter = 804,
                   kCmSchliessen = 805;
constexpr UINT kWMStartoptionen = 2839;
// Asked before an automatic save: non-zero when the window may save now.
constexpr UINT kWMSpeichernErlaubt = 1542;
// Project messages: a file handed over by a second start (as WM_COPYDATA data of this kind),
// the project's state bits, the project closed, the last or one view about to close, and the
// view activation to be looked at again.
constexpr UINT kWMOeffneProjektueberVerknuepfung = 1535;
constexpr UINT kWMLetzeViewWillSchliessen = 1538;
constexpr UINT kWMEineViewWillSchliessen = 1539;
constexpr UINT kWMProjektStatuswechsel = 1540;
constexpr UINT kWMProjektWurdeGeschlossen = 1541;
constexpr UINT kWMViewAktivierungPruefen = 1544;
// Control ids of the mode bar's and view bar's drop-down lists.
constexpr uint16_t kListeGeschosse = 256, kListeSchnitte = 512, kListeBetrachter = 768, kListeGebaeude = 1024,
                   kListeVarianten = 2048;
// The plan got its first element.
constexpr UINT kWMLeerePlanung = 1294;
constexpr UINT kWMUebergebenesProjektOeffnen = WM_APP + 1535;
// A tool chosen by a tool or command (wParam: the tool number), taken once the caller is done.
constexpr UINT kWMWerkzeugAuswaehlen = WM_APP + 1536;

// A registered handler of a thread message.
struct tThreadMessage {
  int32_t Id;
  std::function<void(int32_t, WPARAM, LPARAM)> Handler;
};

// The handlers sorted by id; the smallest and largest id ever inserted bound the range that
// the loop takes from the queue first.
class tThreadMessages {
 public:
  tThreadMessages();
  ~tThreadMessages();
  std::vector<tThreadMessage> Items;
  int32_t Kleinste = 0, Groesste = 0;
  bool Search(int32_t id, size_t& index) const;
  void AtInsert(size_t index, tThreadMessage item);
};

class tKVPApplication : public TApplication {
 public:
  tKVPApplication();
  ~tKVPApplication() override;

  HACCEL AccelsOhneDLG = nullptr;
  uint8_t QuitErhalten = 0;
  tThreadMessages* theThreadMessages = nullptr;
  uint8_t Runterfahrend = 0;
  int32_t IdleZaehler = 0;

  bool IdleAction() override;
  void InitInstance() override;
  void InitMainWindow() override;
  void MessageLoop() override;
  bool ProcessDlgMsg(MSG& msg) override;
  bool ProcessAccels(MSG& msg) override;
  int32_t ExecDialog(TWindowsObject* dialog) override;
  void Error(int32_t code) override;

  void ProcessMsg(MSG& msg, uint8_t endAutomationCall);
  bool getOneMessage(uint8_t endAutomationCall);
  void MessageLoopInterior(uint8_t endAutomationCall);
  bool RegisterThreadMsg(int32_t id, std::function<void(int32_t, WPARAM, LPARAM)> handler);
  bool UnRegisterThreadMsg(int32_t id);
  bool ProcessThreadMsg(const MSG& msg);
  void AlleThreadMsgsAbarbeiten(uint8_t endAutomationCall);
  void Runterfahren(int exitCode);
  void ChangeForegroundWnd(TWindowsObject* window, uint8_t remove);
  HWND GetForegroundWnd();
  bool ProcessAccelsOhneDLG(MSG& msg);
  // The start of InitInstance: the start options when Ctrl is held, then the main window,
  // tried again with new start options as long as the user confirms them after a failure.
  void HauptfensterAufbauen();

  // Services of the interface library (macros, automation); answer "nothing to do" while
  // that library is not part of the program.
  virtual int32_t kvConOnIdle(int32_t idleZaehler);
  virtual bool kvConPreTranslateMessage(MSG& msg);
  virtual void InterfaceIdle();
  virtual void ConnEreignisseAusloesen() {}
  virtual void BibliothekenIdle();

  TWindowsObject* Vordergrundfenster[6] = {};
  int AnzeigeBefehl = SW_SHOWDEFAULT;  // the show command kept for a later show by macros
  UINT ElementClipboardFormat = 0;

 protected:
  // Builds the main window object; tests may hand in their own.
  virtual TWindowsObject* NeuesHauptfenster();
};

// One entry of the mode bar's display buttons: the display bit and the button that shows it
// (0: the bit has no button of its own).
struct tStatusKnopfEintrag {
  uint32_t Bit;
  uint16_t Knopf;
};
constexpr int kStatusKnoepfe = 14;
extern const tStatusKnopfEintrag StatusKnoepfe[kStatusKnoepfe];

// The default display set of a new main window and of new projects: 0x138FFF, with the
// Austrian opening heights 0x1C000000 added.
uint32_t GlobalerModusVorgabe();

class tkvKonstMBManager;
class tkvEinGeschoss;
class tVirtuelleDatei;

class tKVPBasisFenster : public tkvMDIfenster {
 public:
  tKVPBasisFenster();
  ~tKVPBasisFenster() override;

  uint32_t GlobalerModus = 0;
  uint32_t ModusZusatz = 0;
  TWindowsObject* aktiveView = nullptr;
  uint8_t SchliessenLaeuft = 0, SchliessenLaeuft2 = 0;
  uint8_t MenueschleifeAktiv = 0;
  HMENU Startmenue = nullptr;
  HMENU Modusmenues[2] = {nullptr, nullptr};  // 0 construction (resource 3), 1 design (resource 2)
  HMENU ModusmenueKopien[2] = {nullptr, nullptr};
  int32_t Ansichtszaehler = 0;
  uint16_t Menueeintraege = 0;
  tStatuszeile* dieStatuszeile = nullptr;
  tSymbolleiste* dieMLeiste = nullptr;
  tSymbolleiste* dieELeiste = nullptr;
  tSymbolleiste* dieViewleiste = nullptr;
  tSymbolleiste* dieKLeiste = nullptr;
  tSymbolleiste* dieUrsprungsleiste = nullptr;
  tSymbolleiste* dieWIELeiste = nullptr;
  tSymbolleiste* dieNumerischeEingabeleiste = nullptr;
  tkvPositionsLeiste* diePositionsEingabeleiste = nullptr;
  tKnopf* derHilfeknopf = nullptr;
  tJanusKnopf* Janus = nullptr;
  tKnopf* derTerrainknopf = nullptr;
  // The multi-symbol buttons of the construction bar's tool group 2049.
  tRadioknopf* derTreppenknopf = nullptr;
  tRadioknopf* derFensterknopf = nullptr;
  tRadioknopf* derDachFensterknopf = nullptr;
  tRadioknopf* derTuerenknopf = nullptr;
  tRadioknopf* derDachKnopf = nullptr;
  tRadioknopf* derGaubenknopf = nullptr;
  tRadioknopf* derTerrainAssistentKnopf = nullptr;
  uint8_t PlanungLeer = 1;
  uint8_t ProjektByte1 = 0, ProjektByte2 = 0;
  uint8_t PaletteErlaubt = 1, PaletteGeaendert = 0;
  tKnopf* dieAktuelleVarianteCB = nullptr;
  tKnopf* dieAktuellesGebaeudeCB = nullptr;
  tKnopf* dieAktuellesGeschossCB = nullptr;
  tKnopf* dieAlleSchnitteCB = nullptr;
  tKnopf* derBetrachterCBKnopf = nullptr;
  tkvKonstMBManager* aktKonstMBM = nullptr;
  char* Fenstertitel = nullptr;
  uint8_t Vollbild = 0;
  uint8_t DesktopLaedt = 0;
  uint8_t SpeichertKopie = 0;
  int32_t MaxSicherungen = 3;
  bool DDSExportAn = true;
  int32_t RahmenTimerTicks = 0;
  // The recent file last chosen from the file menu; opening it is the project's business.
  std::string GewaehlteProjektdatei;

  const char* GetClassName() override { return "KVPHauptfenster {A94E5242-83B4-11d2-B3B1-0060972FB964}"; }
  void GetWindowClass(WNDCLASSA& wc) override;
  void DefWndProc(TMessage& msg) override;
  void SetupWindow() override;
  bool CanClose() override;
  int ChildMenuPos(HMENU menu) override;
  void Done() override;

  // Set by the project commands while a project is open; bars and menus follow it.
  bool ProjektGeoeffnet = false;

  // Display modes: the bits of GlobalerModus, the project's first option set and the mode bar.
  void AendereGlobalenModus(uint32_t bits, uint8_t an);
  void ToggleGM(uint32_t bit);
  void ToggleGMX(uint32_t bit) { ToggleGM(bit); }
  // Hands a change to the active manager of every view window (the Austrian dimensioning).
  void AendereGlobalenModusEXInViews(uint32_t bits, uint8_t an);
  void UpdateGM(uint32_t setzen, uint32_t loeschen);
  void SetzeGM(uint32_t wert);
  void EvtlGMToggeln(uint8_t tool);
  void ToggleGST(uint8_t wert);
  void StatusKnoepfeAktualisieren();
  // The bit a construction tool needs to be seen (0 for none).
  static uint32_t BitFuerWerkzeug(uint8_t tool);

  // The frame's current manager when it is a plan construction manager (kept in aktKonstMBM).
  tkvKonstMBManager* AktuellerKONSTMBManager(uint8_t nurWennNichtIkonisch);
  bool aktKMBMOK(uint8_t nurWennNichtIkonisch);

  void VerzoegerterBeginn();
  void iniLesen();
  void iniSchreiben();
  void ParasitenLaden();
  void SetzeFenstertitel(const char* text);
  std::string Titel() const;
  void DDSExportInitisieren(HMENU menu);
  // Item 848 of the construction and design menus gets the export popup of its mode.
  void ExportmenueAktualisieren();
  // Each multi-symbol button takes the kinds its library offers, or is hidden.
  void MultiKnoepfeFuellen();
  void DDSExportAktualisieren();
  int nUnterfenster();
  // View windows: a new empty one (nil when the frame holds 30 children already or the window
  // cannot be made), their count, and the active one followed on every MDI activation.
  TWindowsObject* NeueView(uint8_t art);
  int nViews();
  void ViewAktiviert(TWindowsObject* view);
  void MDIActivate() override;
  // The mode bar's storey, building and variant lists follow the current manager's view; a
  // choice in them changes it. The Position forms are the same operations.
  void AktuelleGeschosseCB_aktualisieren();
  void AktuelleGebaeudeCB_aktualisieren();
  void AktuelleVarianteCB_aktualisieren();
  void AktuelleGeschosseCB_Positionaktualisieren() { AktuelleGeschosseCB_aktualisieren(); }
  void AktuelleGebaeudeCB_Positionaktualisieren() { AktuelleGebaeudeCB_aktualisieren(); }
  void AktuelleVarianteCB_Positionaktualisieren() { AktuelleVarianteCB_aktualisieren(); }
  void AktuelleGeschosseCB_SelChange();
  void AktuelleGebaeudeCB_SelChange();
  void AktuelleVarianteCB_SelChange();
  void VarianteAuswaehlen(int32_t index, bool variantenlisteAuffrischen);
  void SetDroppedWidth(tKnopf* liste, tkvEinGeschoss* geschoss);
  void SichtbarkeitsKnoepfeAktualisieren();
  // The storey, building and flat entries of the menu now shown.
  void GeschossMenuesAktualisieren();
  // The construction bar's insertion tools (a floor slab takes none of them).
  void EinfuegeModusAnschalten(bool an);
  char* KatalogBasispfad();
  // Recent file n (1..8) of the file menu: a file that cannot be read is reported and leaves
  // the list, a readable one is opened as the project.
  void CMDateiNr(uint16_t n);

  // Project commands (new, open, save, save as, close) and the project's name in the title.
  // A nil or empty name asks with the project file dialog.
  // The project procedures set their bits (kStatusNeu ...) in the caller's status word.
  bool __NeuesProjekt(uint16_t* status = nullptr);
  bool __ProjektOeffnen(const char* datei, uint16_t* status = nullptr);
  bool __ProjektSpeichern(uint16_t* status = nullptr);
  bool __ProjektSpeichernUnter(const char* datei, uint16_t* status = nullptr);
  bool __ProjektSchliessen(uint16_t* status = nullptr);
  // Closes with the close mode replaced for the call (0 save, 1 ask, 2 discard); a failure while
  // closing answers whether no project is open. OhneSpeichern: mode 2.
  bool __ProjektSchliessenMitModus(int32_t modus, uint16_t* status = nullptr);
  bool __ProjektSchliessenOhneSpeichern(uint16_t* status = nullptr);
  // "Das Projekt muss gespeichert werden! ..." (Yes/No/Cancel): Yes saves, else false.
  bool __SpeichernVerlangen(uint16_t* status = nullptr);
  // Saves a copy under another name (the dialog proposes the older ending ".ovp"); an existing
  // file is replaced only after a question. The project keeps its own file and its unsaved
  // changes.
  bool __ProjektKopieSichern(const char* datei, uint16_t* status = nullptr);
  // After a save renamed "X.ovp" to "X.ovpu": the older file moves into "Ovp_Kopie\X.ovp.old_ovp"
  // beside it and the recent files name the new one. False when nothing was moved.
  bool __SichereOVP(const std::string& alt);
  // A project handed over in a virtual file (the network render client): opened in place of the
  // open one without a file name, shown as "<Projekt aus Speicher>". Ersetzen first closes the
  // open project without saving. The lock flag is the reader's: this reader pumps no messages.
  bool __ProjektAusSpeicherOeffnen(tVirtuelleDatei& datei, bool sperren, uint16_t* status = nullptr);
  bool __ProjektAusSpeicherErsetzen(tVirtuelleDatei& datei, bool sperren, uint16_t* status = nullptr);
  // Bars and menus recomputed from the program state: project open, working and window mode,
  // an empty plan. Sections are not shown yet, so "only the section tool" never holds.
  uint8_t Fenstermodus() const;
  bool EsIstNurSchnittwerkzeugZulaessig();
  bool ProjektHatInhalt();
  void ParasitenanProjektstatusAnpassen();
  void ParasitenanArbeitsmodusanpassen(bool nurSchnitte);
  void AMKnoepfeAktualisieren();
  // Working modes (0 construction, 1 room planning, 2 furnishing) and the window mode they fall
  // into (0 the construction plan, 1 the design mode). Each answers the mode before or reached.
  uint8_t ArbeitsmodusWechseln(uint8_t modus);
  uint8_t FenstermodusWechseln(uint8_t fenstermodus);
  void InEinrichtungsmodusWechseln(bool gewechselt);
  void InKonstruktionsmodusWechseln(bool gewechselt);
  // Every view takes the managers of the new mode; bars and menus follow.
  void ModusHatGewechselt();
  void WerkzeugWaehlen(int32_t werkzeug);
  // The grid of each window mode and the plan lock that the design mode lifts for its time.
  bool RasterKonstruktion = false, RasterEinrichtung = true, PlanSperreVorher = false;
  void ModusleisteOhneProjekt();
  void MLeisteAktualisieren();
  void VLeisteAktualisieren();
  void KLeisteAktualisieren();
  void KLeisteanXArbeitsmodusAnpassen();
  void KonstruktionsmodusKnoepfe(bool nurSchnitte);
  void aufPlanungLeerReagieren(bool nurSchnitte);
  void WMLeerePlanung();
  HMENU GetAktMenu();
  void MenueAuswechseln();
  void KMenueAnXArbeitsmodusAnpassen(HMENU menu, bool durchgang);
  void HauptmenueAuffrischen(HMENU menu);
  // With a current manager: the buildings (item 2227), the storeys of the view's building (2160)
  // and the housing units (2263) as numbered submenus; without one 2227 and 2263 are greyed.
  void MenuelistenEinklinken(HMENU menu);
  // Project messages (a dropped file, a second start's file, state changes, views closing).
  void WMCopyData(TMessage& msg);
  void WMOeffneProjektueberVerknuepfung(const std::string& datei);
  void WMDROPFiles(TMessage& msg);
  void WMProjektStatuswechsel(TMessage& msg);
  void WMProjektWurdeGeschlossen(TMessage& msg);
  void WMLetzeViewWillSchliessen(TMessage& msg);
  void WMEineViewWillSchliessen(TMessage& msg);
  void WMDarfIchSpeichern(TMessage& msg);
  std::vector<std::string> UebergebeneProjekte;
  void UebergebeneProjekteOeffnen();
  // Closes every view window without their own close question.
  void ViewsSchliessen();
  // Saves, discards or keeps the open project's unsaved changes as the close mode and the user's
  // answer decide; false when the project must stay open.
  bool __AenderungenKlaeren(uint16_t* status = nullptr);
  void Projektstatuswurdeveraendert();
  // The project's file (the project procedures' own) and the name shown for it; a project
  // opened from the recovery file shows as the automatic save.
  std::string& ProjektDateiname = AktuellerProjektDateiname();
  bool AusWiederherstellung = false;
  bool AusSpeicher = false;
  std::string ProjektAnzeigename() const;
  // The project file dialog (save: the save-as form); empty when cancelled. Replaceable for
  // unattended runs.
  using tProjektdateiWahl = std::string (*)(HWND besitzer, bool speichern, const char* vorschlag);
  static tProjektdateiWahl ProjektdateiWahlSetzen(tProjektdateiWahl wahl);
  // The open view windows' stored state and their restoring after an open.
  bool ViewListeSchreiben(std::vector<uint8_t>& block);
  bool DesktopSchreiben(std::vector<uint8_t>& block);
  void DesktopLaden();
  // The export popups' library formats: the plan window's through the library (index in its list).
  bool PlanExportieren(int32_t index);

  // Menus: loading, command ids for popups from the type-700 table, trimming.
  static HMENU MenueLaden(uint16_t id);
  static void PopupIdsVergeben(HMENU menu, const uint16_t* ids, size_t count);
  static bool MenuepunktLoeschen(HMENU menu, UINT id);
  static void DoppelteTrennerLoeschen(HMENU menu);
  static void MenueTrimmen(HMENU menu, bool designMenue);
  // The start menu (no project open) follows the quick-info switches and the icon styles.
  static void StartmenueAuffrischen(HMENU menu);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void WMTimer(TMessage& msg);
  void WMClose(TMessage& msg);
  void WMEnterMenuLoop(TMessage& msg);
  void WMExitMenuLoop(TMessage& msg);
  void WMMeasureItem(TMessage& msg);
  void WMDrawItem(TMessage& msg);
};

class tKVPFenster_Menue : public tKVPBasisFenster {
 public:
  using tKVPBasisFenster::tKVPBasisFenster;

  // Command routing: the shortcut lock, the help mode, the numbered blocks, then the table.
  bool ShortCutsSperren(bool an);
  bool KuerzelGesperrt() const { return ShortCutsGesperrt; }
  void WMCommand(TMessage& msg);
  // Runs the numbered block an id lies in; false when it lies in none.
  bool BereichAusfuehren(uint16_t id, uint16_t code, TMessage& msg);
  void Escape();

  // Handlers of the command table (each takes the command and its entry's value).
  void OhneZiel(TMessage& msg, uint32_t wert);
  // An insert command: the tool of that number with its current variant.
  void cmWerkzeugEinziehen(TMessage& msg, uint32_t werkzeug);
  void cmAnzeige3DPreview(TMessage& msg, uint32_t wert);
  void Rahmenbefehl(TMessage& msg, uint32_t wert);
  void ExZwilling(TMessage& msg, uint32_t zwilling);
  // Ctrl+Q (0), Ctrl+W (1), Ctrl+E (2): the wall-end and insertion references step on.
  void cmToggleWandende(TMessage& msg, uint32_t welches);
  void CMUmschaltF1(TMessage& msg, uint32_t wert);
  void CMEscape(TMessage& msg, uint32_t wert);
  // The cameras: a new one from the current view, and the picture of the current view.
  void cmKameraLaden(TMessage& msg, uint32_t wert);
  void cmBildSpeichern(TMessage& msg, uint32_t wert);
  void cmArbeitsmodus(TMessage& msg, uint32_t modus);
  void cmToggleEinrichtungKonstruktion(TMessage& msg, uint32_t wert);
  void cmFenstermodus(TMessage& msg, uint32_t fenstermodus);
  void CMBeenden(TMessage& msg, uint32_t wert);
  void CMNeuesProjekt(TMessage& msg, uint32_t wert);
  void CMProjektOeffnen(TMessage& msg, uint32_t wert);
  void CMProjektSpeichern(TMessage& msg, uint32_t wert);
  void CMProjektSpeichernUNter(TMessage& msg, uint32_t wert);
  void CMProjektSchliessen(TMessage& msg, uint32_t wert);
  void cmStartoptionen(TMessage& msg, uint32_t wert);
  void cmKlangoptionen(TMessage& msg, uint32_t wert);
  void cmBubblehelp(TMessage& msg, uint32_t wert);
  void cmBubblehelpInAnsichten(TMessage& msg, uint32_t wert);
  void cmNeuesFenster(TMessage& msg, uint32_t wert);
  void cmRueckgaengigMachen(TMessage& msg, uint32_t wert);
  void cmUndoWiderrufen(TMessage& msg, uint32_t wert);
  void cmNeuesProjektMitProjektassistent(TMessage& msg, uint32_t wert);
  void cmGrundrissAssistent(TMessage& msg, uint32_t wert);
  void AnzeigeBitUmschalten(TMessage& msg, uint32_t bit);
  // The ruler keys F5 to F10 (welcher 0 to 5): lift, scale side, shift, rotate, 90 degrees, level.
  void LinealBefehl(TMessage& msg, uint32_t welcher);
  void GaubenanzeigeSetzen(TMessage& msg, uint32_t art);
  void Rahmenmeldung(TMessage& msg, uint32_t meldung);
  void cmAllesSelektieren(TMessage& msg, uint32_t wert);
  void cmEKopieren(TMessage& msg, uint32_t wert);
  void cmKLoeschen(TMessage& msg, uint32_t wert);
  // The Geschoss menu: new storeys on top, above the current one and below; deleting the
  // current storey. The view shows the new storey as its current one.
  void cmGeschosseNeuesGeschossOben(TMessage& msg, uint32_t wert);
  void cmGeschosseNeuesOberhalb(TMessage& msg, uint32_t wert);
  void cmGeschosseNeuesGeschossUnten(TMessage& msg, uint32_t wert);
  void cmGeschosseLoeschen(TMessage& msg, uint32_t wert);
  void NeuesGeschossGemacht(tkvEinGeschoss* geschoss, bool still);
  // Ctrl+G, Ctrl+B, Ctrl+U (and G, B, U): the view's storey, building or flat visibility moves
  // to its next level; Ctrl+Alt+G, B, U toggle between the current one alone and the next one.
  void cmGeschosseToggleSichtbarkeit(TMessage& msg, uint32_t wert);
  void cmGebaeudeToggleSichtbarkeit(TMessage& msg, uint32_t wert);
  void cmEinheitToggleSichtbarkeit(TMessage& msg, uint32_t wert);
  void cmToggleGWG(TMessage& msg, uint32_t art);
  void SetzeGSichtbarkeit(uint8_t stufe);
  void ToggleGWG(int32_t art);
  // A new building with its first storey, shown at once.
  void cmGebaeudeNeuesGebaeude(TMessage& msg, uint32_t wert);
  void cmGebaeudeLoeschen(TMessage& msg, uint32_t wert);
  // The visible storeys (0), buildings (1) or housing units (2) of the view, chosen in their
  // dialog; no manager: the error sound.
  void cmSichtbareMenge(TMessage& msg, uint32_t art);
  // Turns the current building by the table's angle (0, 1: +-90 degrees, 2, 3: +-45, 4, 5: +-30),
  // always as an undo step.
  void cmGebaeudeRotieren(TMessage& msg, uint32_t stufe);
  // Mirrors the current building at the origin: 1 along the first axis vector (the menu's
  // "Y axis"), 0 along the second.
  void cmGebaeudeSpiegeln(TMessage& msg, uint32_t ersteAchse);
  // The current building (or every visible one, as the rotation settings say) turns about the
  // origin by winkel (radians); the wall dimensions follow and the views render anew.
  void GebaeudeRotierenUm(bool mitUndo, float winkel);
  void GebaeudeSpiegeln(bool ersteAchse);
  void cmObjektoptionen(TMessage& msg, uint32_t wert);
  void AuswahlRotieren(TMessage& msg, uint32_t achseUndSchritt);
  void cmLoescheWaende(TMessage& msg, uint32_t wert);
  // Deletes all openings of a kind (0 windows, 1 doors, 2 wall holes) in the chosen scope.
  void LoescheAlleFTWLs(TMessage& msg, uint32_t art);

  // Range handlers (index from 0 unless said).
  void cmExportNr(uint16_t n);
  void cmExport3DNr(uint16_t n);
  void cmIconChangeNr(uint16_t n);
  // The entries of the storey, building and housing-unit submenus: the view shows the n-th one.
  void cmGeschossNR(uint16_t n);
  void cmGebaeudeNR(uint16_t n);
  void cmEinheitNR(uint16_t n);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;

 public:
  // The selection buttons of the element bar follow the selection of the plan.
  virtual void SelektionstoolsAktualisieren();
  // The undo list brings the mode bar's undo buttons and the current menu's items up to date.
  virtual void UpdateUndoRedo();

 private:
  bool ShortCutsGesperrt = false;
};

class tKVPFenster : public tKVPFenster_Menue {
 public:
  using tKVPFenster_Menue::tKVPFenster_Menue;

  // Button messages (the message number is the button's id).
  void ZuMenuebefehl(TMessage& msg, uint32_t befehl);
  void WMNeuesProjekt(TMessage& msg, uint32_t wert);
  void WMProjektOeffnen(TMessage& msg, uint32_t wert);
  void WMProjektSpeichern(TMessage& msg, uint32_t wert);
  void WMHilfe(TMessage& msg, uint32_t wert);
  void WMneueView(TMessage& msg, uint32_t wert);
  void WMEinrichtung(TMessage& msg, uint32_t wert);
  void WMKonstruktion(TMessage& msg, uint32_t wert);
  void WMRaumplanung(TMessage& msg, uint32_t wert);
  void WMExportNr(TMessage& msg, uint32_t n);
  // Tool messages: the input mode and variant a tool button stands for.
  void WMWerkzeug(TMessage& msg, uint32_t wert);
  void WMFestesWerkzeug(TMessage& msg, uint32_t modus);
  void WMWandBearbeitenVariante(TMessage& msg, uint32_t variante);
  void WMSollKonstruktionsmodusAendern(TMessage& msg, uint32_t wert);
  // Numeric move (0), rotation about the element's centre (1) or a clicked point (2) of the
  // selected plan parts; corner insertion (3) and deletion (4), started by wParam 1, ended by 0;
  // rotation by a shown angle (5) and moved and rotated (6) of the selected parts.
  void WMPlanteilBefehl(TMessage& msg, uint32_t art);
  void WMKeinTool(TMessage& msg, uint32_t wert);
  void WerkzeugUndVarianteWaehlen(int32_t modus, uint8_t variante, bool zuruecksetzen);
  // A tool chosen by the program rather than by its button: the construction bar's button that
  // stands for it is pressed (a shared button shows the tool's symbol), then the plan takes it.
  void WerkzeugAuswaehlen(int32_t werkzeug);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

// One format of the outside export library (as it hands them over): menu name, file filter,
// default extension, and whether it writes a folder rather than a file.
using tExportFormatInfo = ExportFormatInfo;
using tExportGetInfos = int32_t (*)(int32_t* anzahl, tExportFormatInfo** formate);
// Replaces the export library's format list (nil: the program folder's library again; tests).
void ExportbibliothekAnbindungSetzen(tExportGetInfos getInfos);
// The export popup of one menu item: the program's 13 formats (in 3D only the exchange
// format) with ids from `ersteId`, then the library's. False, and the item left as it is, when
// the library lists nothing; a popup that cannot be made or attached greys the item.
bool ExportMenueFuellen(HMENU menu, UINT item, UINT ersteId, bool dreiD);
// The PDF printer driver "BroadGun pdfMachine" is installed; its two entries and a separator go
// before item 1052 (false when the menu has no such item).
bool PDFDruckerInstalliert();
bool BroadGunMenuEinfuegen(HMENU menu);
// Fills a multi-symbol button with bitmaps (not taken over) and bubble texts; an empty list
// hides it. The stair kinds' pictures of the dialog library can be bound by hand (tests).
bool MultiKnopfFuellen(tMultiknopf* knopf, const std::vector<HBITMAP>& bilder, const std::vector<std::string>& texte);
void TreppenbilderAnbindungSetzen(int32_t (*bilder)(HBITMAP*, int32_t));

// The scope of the "delete all" commands (0 current storey, 1 visible storeys, 2 the project),
// kept from command to command, and its dialog; true when the user confirmed a scope.
uint8_t& LoeschBereich();
class tdlgLoeschenAllerSwitch : public tDialogWithExternalChild {
 public:
  tdlgLoeschenAllerSwitch(TWindowsObject* eltern, uint8_t& bereich);
  uint8_t& Bereich;
  void SetupWindow() override;
  void idOKCanClose() override;
};
bool LoeschbereichWaehlen(TWindowsObject* eltern);

// The question before a selection of plan parts is deleted: the storey scope (0 current,
// 3 visible, 1 all storeys) on radios 512, 891, 513 and the furniture box 892; each can be
// offered or greyed. The bytes carry the answer after OK.
class tdlgPlanteileLoeschen : public tDialogWithExternalChild {
 public:
  tdlgPlanteileLoeschen(TWindowsObject* eltern, uint8_t& bereich, bool bereichAnbieten, bool einrichtungAnbieten,
                        uint8_t& einrichtung);
  uint8_t& Bereich;
  uint8_t& Einrichtung;
  bool BereichAnbieten, EinrichtungAnbieten;
  bool Bereit = false;
  void SetupWindow() override;
  void idOKCanClose() override;
};
// True on OK.
bool PlanteileLoeschenDialog(TWindowsObject* eltern, uint8_t& bereich, bool bereichAnbieten, bool einrichtungAnbieten,
                             uint8_t& einrichtung);

// The variant last chosen for an input mode, and the dimension kind of the dimension tool.
uint8_t WerkzeugVariante(int32_t modus);
uint8_t Massart();

// Unit services.
tKVPApplication* Applikation();
TWindowsObject* Hauptfenster();
tMBManager* HoleAktuellenMBManager();
// Installs the tool factory and tells the tools where the main window and its plan are.
void KonstruktionswerkzeugeAnmelden();
bool ProgrammEndet();
bool PaletteRealisierenErlauben(bool an);
void AllesGrauen(HWND fenster, bool grau, bool sperren, HWND view);
void ProgrammBeenden(int exitCode);
// The program's name (string 4097) and the element clipboard format.
const char* Programmname();

// A second start hands its project file to the running program: true when a running main
// window took it. The receiving side checks what arrives before it trusts it.
bool ProjektAnLaufendesProgrammGeben(const std::string& datei);
bool UebergebenenProjektnamenLesen(const COPYDATASTRUCT* daten, std::string& name);

// The program-wide set-up before the application object: settings file, start flags.
void ProgrammEinrichten();
// Hands the model its parts: storeys hold wall lists, rooms, dimensions, 2D elements and helper
// lines are stored and drawn, the construction modes make their tools. Once, before a project.
void ProgrammteileAnmelden();
