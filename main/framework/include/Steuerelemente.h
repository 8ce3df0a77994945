// Thin wrappers of the common controls used by the dialogs: trackbar, image lists, tab
// controls, bitmap and DIB viewers, the small menu button beside fields, tree view, list view
// and progress bar. Each wraps an existing dialog item; most take no part in the transfer.
#pragma once
#include "XControls.h"

#include <commctrl.h>
#include <cstdint>
#include <functional>

class tImageList {
 public:
  // Throws std::runtime_error when the system refuses the list.
  tImageList(int breite, int anzahl, bool mitMaske, int hoehe);
  static tImageList* Create16(int anzahl, bool mitMaske) { return new tImageList(16, anzahl, mitMaske, 16); }
  ~tImageList();
  tImageList(const tImageList&) = delete;
  tImageList& operator=(const tImageList&) = delete;
  HIMAGELIST Handle = nullptr;
  int Breite, Hoehe;
  int AddIcon(HICON icon);
  int AddBitmap(HBITMAP bild, HBITMAP maske, bool freigeben);
  int AddMasked(HBITMAP bild, COLORREF maskenfarbe, bool freigeben);
  HICON ExtractIcon(int n);
  bool SetzeBitmap(int n, HBITMAP bild, HBITMAP maske);
  bool RemoveAll();
  bool SetImageCount(int n);
  int Anzahl() const;
};

class tTABControl : public tXControl {
 public:
  tTABControl(TWindowsObject* parent, int id);
  // A new tab window (child, visible, tab stop).
  tTABControl(TWindowsObject* parent, int x, int y, int breite, int hoehe, const char* titel, int id);
  const char* GetClassName() override { return WC_TABCONTROLA; }
  int32_t AddNamedTab(int32_t position, const char* text, LPARAM wert);
  int32_t GetCurSel();
  void SetCurSel(int32_t n);
  int32_t GetItemCount();
  void AdjustRect(bool groesser, RECT& r);
};

class tTABControlWithImages : public tTABControl {
 public:
  tTABControlWithImages(TWindowsObject* parent, int anzahl, int id);
  tTABControlWithImages(TWindowsObject* parent, int x, int y, int breite, int hoehe, const char* titel, int id);
  ~tTABControlWithImages() override;
  tImageList* theImageList = nullptr;
  void SetupWindow() override;
  int32_t AddTabWithIcon(int32_t position, const char* text, HICON icon, LPARAM wert);
};

class tTrackbar : public tXControl {
 public:
  tTrackbar(TWindowsObject* parent, int id, int32_t pos, int32_t min, int32_t max, int32_t frequenz,
            int32_t ersterTick);
  int32_t Position, Minimum, Maximum, Frequenz, ErsterTick;

  virtual void SetRange(int32_t min, int32_t max, bool neuZeichnen);
  virtual void SetSel(int32_t min, int32_t max, bool neuZeichnen);
  virtual void SetPos(int32_t n);
  virtual void SetPageSize(int32_t n);
  virtual void SetTicFreq(int32_t n, int32_t erster);

  void SetupWindow() override;
  void SetAll();
  int32_t GetPos();
  bool SetTic(int32_t n);
  // The scroll message's code in the low word of wParam, the thumb position in its high word.
  int32_t ScrollTo(const TMessage& scroll);
  float AlsSingle(float tief, float hoch);
  float ScrollToSingle(const TMessage& scroll, float tief, float hoch);
  int32_t PosFromSingle(float wert, float tief, float hoch);
  void SetSinglePos(float wert, float tief, float hoch);
};
// The error beep of a scroll code the trackbar does not know; tests count it.
void TrackbarPiepSetzen(void (*piep)());

// The small button beside a field that opens a chooser (bitmap resource 1400).
class tMenuButton : public tBitmapButton {
 public:
  using tKlick = std::function<void(tMenuButton*)>;
  tMenuButton(TWindowsObject* parent, tKlick klick, int id);
  tKlick Klick;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};
constexpr int kMenuButtonBitmap = 1400;

class tbpTreeView : public tXControl {
 public:
  tbpTreeView(TWindowsObject* parent, int id, bool mitBildern);
  ~tbpTreeView() override;
  tImageList* dieIListe = nullptr;
  virtual bool DefiniereBMPs() { return true; }
  const char* GetClassName() override { return WC_TREEVIEWA; }
  void SetupWindow() override;
  HTREEITEM InsertItem(TVINSERTSTRUCTA& item);
  bool SetItem(TVITEMA& item);
  bool GetItem(TVITEMA& item);
  HTREEITEM GetSelection();
  bool DeleteAllItems();
  bool DeleteItem(HTREEITEM& item);
  HTREEITEM AddString(HTREEITEM eltern, HTREEITEM nach, const char* text, LPARAM daten, int zustand, int bild,
                      int gewaehlt);
  void SetState(HTREEITEM item, int zustand);
  // nil: every root item. Collapsing goes parent first, expanding children first.
  void Aufklappen(HTREEITEM item, bool auf);
};

class tbpListView : public tXControl {
 public:
  tbpListView(TWindowsObject* parent, int id) : tXControl(parent, id) { DisableTransfer(); }
  const char* GetClassName() override { return WC_LISTVIEWA; }
  int32_t GetItemCount();
  bool DeleteAllItems();
  bool DeleteItem(int32_t n);
  int32_t NeueSpalte(int32_t index, const char* text, int32_t ausrichtung, int32_t breite);
  int32_t InsertString(int32_t index, int32_t unterItem, LPARAM daten, const char* text);
  bool SetSubString(int32_t item, int32_t unterItem, const char* text);
  void SelectItem(int32_t n);
  LPARAM GetItemData(int32_t n);
  bool SetItemData(int32_t n, LPARAM wert);
  int32_t getItemDataIndex(LPARAM wert);
  bool GetSelItem(LVITEMA& item);
  int32_t GetStringWidth(const char* text);
};

class tbpProgressBar : public tXControl {
 public:
  tbpProgressBar(TWindowsObject* parent, int id) : tXControl(parent, id) { DisableTransfer(); }
  void SetRange(int32_t min, int32_t max);
  void SetPos(int32_t n);
};

// A bitmap of the program's resources shown in an item; of `anzahl` candidates from `erste` on
// the one whose size fits the client area best stays.
class tBitmapViewer : public tXControl {
 public:
  tBitmapViewer(TWindowsObject* parent, int id, int erste, bool strecken, int anzahl);
  ~tBitmapViewer() override;
  HBITMAP Bitmap = nullptr;
  int BildBreite = 0, BildHoehe = 0;
  bool Strecken;
  int Anzahl, ErsteId, GewaehlteId = 0;
  void SetupWindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};
// The index (0-based) of the best fitting size: smallest |1 - cw/w| + |1 - ch/h|, ties to the later.
int BesteGroesse(const SIZE* groessen, int anzahl, int clientBreite, int clientHoehe);
