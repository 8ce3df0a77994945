// Bound dialog controls: a template with an item of each kind shows its record at set-up,
// writes it on OK after every control agreed and leaves it on Cancel; the variants through which
// macros read and write values by item id; check boxes, radio groups, colour fields, lists.
#include <gtest/gtest.h>

#include "DialogSkript.h"
#include "Farbfelder.h"
#include "Listen.h"
#include "Renderhilfen.h"
#include "Schalter.h"
#include "Steuerelemente.h"
#include "Zahleneditoren.h"

#include <cstring>

namespace {

struct tSatz {
  char Name[32] = "Wand";
  char* Notiz = nullptr;
  float Hoehe = 2.5f;      // metres, shown in cm
  uint16_t Anzahl = 12;    // 1..60
  float Anteil = 0.5f;     // 0..1
  uint8_t Box = 1;
  uint8_t Invers = 1;
  uint8_t Wahl = 2;
  tFarbe3 Farbe{1, 0, 0};
  int32_t Muster = 3;
  int32_t Stift = 2;
};

// Binds every item of template 4200 to the record.
void Binden(tSkriptDialog& d, tSatz& s) {
  new tkontrolliertesEdit(&d, 101, s.Name, sizeof s.Name);
  new tbppCharEdit(&d, 102, &s.Notiz);
  tSingleEditMitEinheit::CreateMitNachbarn(&d, 103, 1, &s.Hoehe, 0, 10);
  new tWordEdit(&d, 106, &s.Anzahl, 1, 60);
  new tSingleEdit(&d, 107, &s.Anteil, 0, 1);
  new tbpCheckbox(&d, 110, &s.Box);
  new tbpInverseCheckbox(&d, 111, &s.Invers);
  for (int i = 0; i < 3; ++i) new tbpRadiobutton(&d, 120 + i, i, &s.Wahl, 1, false);
  new tFarbflaecheEX(&d, 140, 141, false, &s.Farbe, nullptr, 0);
  new tFuellMusterCB(&d, 170, &s.Muster, false, false);
  new tStippleCB(&d, 171, &s.Stift, RGB(0, 0, 0));
}

int Angehakt(tSkriptDialog& d, int id) { return IsDlgButtonChecked(d.WindowHandle, id) == BST_CHECKED ? 1 : 0; }

TEST(GebundeneSteuerelemente, ZeigenBeimOeffnenSchreibenBeiOkNichtBeiAbbruch) {
  tStilleMeldungen still;
  tSatz satz;
  satz.Notiz = StrNeu("alt");
  std::string gezeigt;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    gezeigt = d.Text(101) + "|" + d.Text(102) + "|" + d.Text(103) + "|" + d.Text(105) + "|" + d.Text(106) + "|" +
              d.Text(107) + "|" + std::to_string(Angehakt(d, 110)) + std::to_string(Angehakt(d, 111)) +
              std::to_string(Angehakt(d, 120)) + std::to_string(Angehakt(d, 121)) + std::to_string(Angehakt(d, 122));
    d.Tippen(101, "Decke");
    d.Tippen(102, "");
    d.Tippen(103, "2*100");
    d.Tippen(106, "7");
    d.Tippen(107, "0,25");
    SendMessageA(d.GetItemHandle(110), BM_CLICK, 0, 0);  // unchecks
    CheckRadioButton(d.WindowHandle, 120, 122, 121);
    d.OkSonstAbbruch();
  });
  Binden(*d, satz);
  ASSERT_EQ(d->Execute(), IDOK);
  TWindowsObject::Free(d);
  EXPECT_EQ(gezeigt, "Wand|alt|250|cm|12|0.5|10001");
  EXPECT_STREQ(satz.Name, "Decke");
  EXPECT_EQ(satz.Notiz, nullptr);  // an emptied text stores nil, not an empty string
  EXPECT_FLOAT_EQ(satz.Hoehe, 2.0f);
  EXPECT_EQ(satz.Anzahl, 7);
  EXPECT_FLOAT_EQ(satz.Anteil, 0.25f);
  EXPECT_EQ(satz.Box, 0);
  EXPECT_EQ(satz.Invers, 1);  // shown unchecked, left alone: stays 1
  EXPECT_EQ(satz.Wahl, 1);

  // Cancel: typing changes nothing.
  const tSatz vorher = satz;
  d = new tSkriptDialog(4200, [](tSkriptDialog& d) {
    d.Tippen(101, "anders");
    d.Tippen(103, "999");
    SendMessageA(d.GetItemHandle(110), BM_CLICK, 0, 0);
    d.Druecken(IDCANCEL);
  });
  Binden(*d, satz);
  EXPECT_EQ(d->Execute(), IDCANCEL);
  TWindowsObject::Free(d);
  EXPECT_STREQ(satz.Name, vorher.Name);
  EXPECT_FLOAT_EQ(satz.Hoehe, vorher.Hoehe);
  EXPECT_EQ(satz.Box, vorher.Box);
}

TEST(GebundeneSteuerelemente, EinVerweigerndesSteuerelementHaeltAlleFelder) {
  tStilleMeldungen still;
  tSatz satz;
  bool offenNachOk = false;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    d.Tippen(101, "neu");
    d.Tippen(107, "1.02");  // outside 0..1
    d.Druecken(IDOK);
    offenNachOk = IsWindowVisible(d.WindowHandle) != 0;
    d.Druecken(IDCANCEL);
  });
  Binden(*d, satz);
  EXPECT_EQ(d->Execute(), IDCANCEL);
  TWindowsObject::Free(d);
  EXPECT_TRUE(offenNachOk);
  EXPECT_STREQ(satz.Name, "Wand");  // nothing is written while one control refuses
}

TEST(GebundeneSteuerelemente, VariantenMitUnterobjektenUndFalschemTyp) {
  tStilleMeldungen still;
  tSatz satz, zweiter;
  std::strcpy(zweiter.Name, "Zweiter");
  zweiter.Hoehe = 3.0f;
  zweiter.Box = 0;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    DlgTransferVariant v{};
    // No sub-objects: 0 reads the item, 3 is valid but moves nothing.
    ASSERT_TRUE(d.GetExtData(0, 103, v));
    EXPECT_EQ(v.Typ, dtSingle);
    EXPECT_EQ(v.Gueltig, 1);
    EXPECT_FLOAT_EQ(v.Wert.Single, 2.5f);
    ASSERT_TRUE(d.GetExtData(3, 110, v));
    EXPECT_EQ(v.Gueltig, 1);
    EXPECT_EQ(v.Wert.Flag, 0);
    // An unknown item id: all zero and false.
    std::memset(&v, 0xAB, sizeof v);
    EXPECT_FALSE(d.GetExtData(0, 999, v));
    const DlgTransferVariant null{};
    EXPECT_EQ(std::memcmp(&v, &null, sizeof v), 0);
    // A record of another type is ignored; an empty text empties the edit.
    DlgTransferVariant falsch{1, dtLong, {}};
    falsch.Wert.Long = 77;
    EXPECT_TRUE(d.SetExtData(0, 101, falsch));
    EXPECT_EQ(d.Text(101), "Wand");
    DlgTransferVariant leer{1, dtText, {}};
    EXPECT_TRUE(d.SetExtData(0, 101, leer));
    EXPECT_EQ(d.Text(101), "");
    d.Tippen(101, "Wand");
    // A text read twice: the first copy is freed at the second read; each is the item's text.
    DlgTransferVariant t1{}, t2{};
    d.GetExtData(0, 101, t1);
    d.GetExtData(0, 101, t2);
    EXPECT_STREQ(t2.Wert.Text, "Wand");
    // Sub-objects: the second element's fields are read and written without touching the items.
    auto* edit = d.dieXControls->MitId(103);
    auto* box = d.dieXControls->MitId(110);
    auto* name = d.dieXControls->MitId(101);
    edit->DefSubObjs2(&satz.Hoehe, &zweiter.Hoehe);
    box->DefSubObjs2(&satz.Box, &zweiter.Box);
    name->DefSubObjs2(satz.Name, zweiter.Name);
    d.SetzeAktSubObjNo(1);
    ASSERT_TRUE(d.GetExtData(0, 103, v));
    EXPECT_FLOAT_EQ(v.Wert.Single, 2.5f);  // sub-object 0 straight from its field
    DlgTransferVariant h{1, dtSingle, {}};
    h.Wert.Single = 1.75f;
    d.SetExtData(0, 103, h);
    EXPECT_FLOAT_EQ(satz.Hoehe, 1.75f);
    EXPECT_EQ(d.Text(103), "250");
    DlgTransferVariant an{1, dtFlag, {}};
    an.Wert.Flag = 1;
    d.SetExtData(0, 110, an);
    EXPECT_EQ(satz.Box, 1);
    EXPECT_EQ(zweiter.Box, 0);  // only that byte
    DlgTransferVariant lang{1, dtText, {}};
    lang.Wert.Text = "ein sehr langer Name, der nicht in das Feld passt";
    d.SetExtData(0, 101, lang);
    EXPECT_EQ(std::strlen(satz.Name), sizeof satz.Name - 1);
    ASSERT_TRUE(d.GetExtData(5, 103, v));  // beyond the table
    EXPECT_EQ(v.Gueltig, 0);
    EXPECT_EQ(v.Typ, dtSingle);
    // Radio group through a variant: checks the button of the value and runs its click.
    DlgTransferVariant eins{1, dtLong, {}};
    eins.Wert.Long = 1;
    d.SetzeAktSubObjNo(0);
    d.SetExtData(0, 120, eins);
    EXPECT_EQ(Angehakt(d, 121), 1);
    EXPECT_EQ(Angehakt(d, 122), 0);
    EXPECT_EQ(d.Klicks, std::vector<int>{121});
    ASSERT_TRUE(d.GetExtData(0, 122, v));
    EXPECT_EQ(v.Wert.Long, 1);  // the group's value from any of its buttons
    // A second control with an id already registered is not inserted.
    auto* doppelt = new tbpCheckbox(&d, 110, &zweiter.Box);
    doppelt->CreateIt();
    EXPECT_EQ(d.dieXControls->MitId(110), box);
    d.Druecken(IDCANCEL);
  });
  Binden(*d, satz);
  d->Execute();
  TWindowsObject::Free(d);
}

TEST(GebundeneSteuerelemente, RadiogruppeOhneTrefferUndBreiteZwei) {
  tStilleMeldungen still;
  tSatz satz;
  satz.Wahl = 7;
  uint16_t wort = 0x0102;
  int gesetzt = -1;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    gesetzt = Angehakt(d, 120) + Angehakt(d, 121) + Angehakt(d, 122);
    d.OkSonstAbbruch();
  });
  Binden(*d, satz);
  d->Execute();
  TWindowsObject::Free(d);
  EXPECT_EQ(gesetzt, 0);
  EXPECT_EQ(satz.Wahl, 7);

  // Width 2: both bytes compare and copy.
  d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    gesetzt = Angehakt(d, 121) * 10 + Angehakt(d, 122);
    CheckRadioButton(d.WindowHandle, 120, 122, 122);
    d.OkSonstAbbruch();
  });
  new tbpRadiobutton(d, 120, 0x0002, &wort, 2, false);
  new tbpRadiobutton(d, 121, 0x0102, &wort, 2, false);
  new tbpRadiobutton(d, 122, 0x0202, &wort, 2, false);
  d->Execute();
  TWindowsObject::Free(d);
  EXPECT_EQ(gesetzt, 10);
  EXPECT_EQ(wort, 0x0202);
}

TEST(GebundeneSteuerelemente, FreigabelistenFolgenDemHaken) {
  tStilleMeldungen still;
  uint8_t flag = 0, wahl = 0;
  const uint16_t anWennAn[] = {103, 0};
  const uint16_t anWennAus[] = {106, 0};
  const uint16_t ausBeiRadio[] = {102, 0};
  std::vector<std::string> gesehen;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    auto an = [&](int id) { return std::string(IsWindowEnabled(d.GetItemHandle(id)) ? "1" : "0"); };
    gesehen.push_back(an(103) + an(106));
    SendMessageA(d.GetItemHandle(110), BM_CLICK, 0, 0);
    gesehen.push_back(an(103) + an(106));
    SendMessageA(d.GetItemHandle(110), BM_CLICK, 0, 0);
    gesehen.push_back(an(103) + an(106));
    // An ED radio without "also when unchecked": checking applies, unchecking leaves the lists.
    SendMessageA(d.GetItemHandle(121), BM_SETCHECK, BST_CHECKED, 0);
    gesehen.push_back(an(102));
    SendMessageA(d.GetItemHandle(121), BM_SETCHECK, BST_UNCHECKED, 0);
    gesehen.push_back(an(102));
    d.OkSonstAbbruch();
  });
  new tbpEDCheckbox(d, 110, &flag, anWennAn, anWennAus);
  new tbpEDRadio(d, 121, 1, &wahl, 1, nullptr, ausBeiRadio, false, false);
  d->Execute();
  TWindowsObject::Free(d);
  EXPECT_EQ(gesehen, (std::vector<std::string>{"01", "10", "01", "0", "0"}));
  EXPECT_EQ(flag, 0);
}

TEST(GebundeneSteuerelemente, OffsetVerschiebtDieAnzeigeNichtDenWert) {
  tStilleMeldungen still;
  uint8_t flag = 0;
  float hoehe = 2.0f;
  std::vector<std::string> texte;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    texte.push_back(d.Text(107));
    SendMessageA(d.GetItemHandle(111), BM_CLICK, 0, 0);
    texte.push_back(d.Text(107));
    SendMessageA(d.GetItemHandle(111), BM_CLICK, 0, 0);
    texte.push_back(d.Text(107));
    d.OkSonstAbbruch();
  });
  auto* edit = new tEditMitEinheitUndOffset(d, 107, 2, &hoehe, 0, 10);
  tEditMitEinheitUndOffset* edits[] = {edit};
  new tbpCheckboxMitOffset(d, 111, 0.3f, &flag, edits, 0);
  d->Execute();
  TWindowsObject::Free(d);
  EXPECT_EQ(texte, (std::vector<std::string>{"2", "2.3", "2"}));
  EXPECT_FLOAT_EQ(hoehe, 2.0f);
  EXPECT_EQ(flag, 0);
}

bool BlauWaehlen(HWND, COLORREF& farbe, COLORREF*) {
  farbe = RGB(0, 0, 255);
  return true;
}

TEST(GebundeneSteuerelemente, FarbfeldWahlAlphaUndUnterobjekt) {
  tStilleMeldungen still;
  FarbwahlSetzen(&BlauWaehlen);
  tSatz satz;
  tFarbe3 zweite{0, 1, 0};
  COLORREF mitte = 0, rot = 0;
  DlgTransferVariant v{};
  size_t meldungen = 0;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    auto* feld = static_cast<tFarbflaecheEX*>(d.dieXControls->MitId(140));
    rot = feld->Farbe;
    feld->DefSubObjs2(&satz.Farbe, &zweite);
    d.GetExtData(1, 140, v);
    d.Veraendert.clear();
    d.Druecken(141);  // the menu button opens the chooser
    meldungen = d.Veraendert.size();
    // Paint black at alpha 128 into a memory bitmap.
    feld->SetzeFarbeEx(RGB(0, 0, 0), 128);
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bild = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ alt = SelectObject(dc, bild);
    PAINTSTRUCT ps{};
    feld->Paint(dc, ps);
    mitte = GetPixel(dc, 1, 1);
    SelectObject(dc, alt);
    DeleteObject(bild);
    DeleteDC(dc);
    feld->SetzeFarbeEx(RGB(0, 0, 255), 255);
    d.OkSonstAbbruch();
  });
  Binden(*d, satz);
  d->Execute();
  TWindowsObject::Free(d);
  FarbwahlSetzen(nullptr);
  EXPECT_EQ(rot, RGB(255, 0, 0));
  EXPECT_EQ(v.Gueltig, 1);
  EXPECT_EQ(static_cast<COLORREF>(v.Wert.Long), RGB(0, 255, 0));  // sub-object 1's record
  EXPECT_EQ(meldungen, 1u);
  EXPECT_NEAR(GetRValue(mitte), 128, 2);
  EXPECT_NEAR(GetGValue(mitte), 128, 2);
  EXPECT_FLOAT_EQ(satz.Farbe.Rot, 0);
  EXPECT_FLOAT_EQ(satz.Farbe.Blau, 1);
}

TEST(GebundeneSteuerelemente, ListenUndEigengezeichneteAuswahlen) {
  tStilleMeldungen still;
  tListBox ohne(nullptr, 1);
  EXPECT_EQ(ohne.GetCount(), -1);
  EXPECT_EQ(ohne.GetCurSel(), -1);
  EXPECT_EQ(ohne.GetItemData(0), 0);
  tSatz satz;
  satz.Muster = 7;  // not offered without solid
  satz.Stift = 9;   // outside 0..4
  int musterEintraege = 0, musterWahl = 0, stiftWahl = 0, datenIndex = 0, nachSetString = 0;
  LPARAM datenNachSetString = 0;
  std::string text;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    auto* muster = static_cast<tFuellMusterCB*>(d.dieXControls->MitId(170));
    auto* stift = static_cast<tStippleCB*>(d.dieXControls->MitId(171));
    musterEintraege = muster->GetCount();
    musterWahl = muster->GetCurSel();
    stiftWahl = stift->GetCurSel();
    auto* liste = static_cast<tListBox*>(d.dieXControls->MitId(130));
    for (const char* t : {"a", "b", "c"}) liste->AddString(t);
    liste->SetItemData(0, 5);
    liste->SetItemData(2, 5);
    datenIndex = liste->getItemDataIndex(5);
    liste->SetItemData(1, 42);
    liste->SetCurSel(1);
    liste->SetString(1, "B");
    nachSetString = liste->GetCurSel();
    datenNachSetString = liste->GetItemData(1);
    char puffer[8];
    liste->GetText(1, puffer, sizeof puffer);
    text = puffer;
    DlgTransferVariant t{1, dtText, {}};
    t.Wert.Text = "c";
    d.SetExtData(0, 130, t);
    DlgTransferVariant v{};
    d.GetExtData(0, 130, v);
    EXPECT_EQ(v.Wert.Long, 2);
    d.OkSonstAbbruch();
  });
  Binden(*d, satz);
  new tListBox(d, 130);
  d->Execute();
  TWindowsObject::Free(d);
  EXPECT_EQ(musterEintraege, 6);
  EXPECT_EQ(musterWahl, -1);
  EXPECT_EQ(stiftWahl, -1);
  EXPECT_EQ(satz.Stift, 0);  // OK without a choice stores 0
  EXPECT_EQ(datenIndex, 2);  // the later of two equal entries
  EXPECT_EQ(nachSetString, 1);
  EXPECT_EQ(datenNachSetString, 42);
  EXPECT_EQ(text, "B");
}

int g_piepe = 0;
void Piep() { ++g_piepe; }

TEST(GebundeneSteuerelemente, TrackbarBlaettertInnerhalbDerGrenzen) {
  tStilleMeldungen still;
  TrackbarPiepSetzen(&Piep);
  struct tFall {
    WPARAM code;
    int32_t von, erwartet, piepe;
  };
  const tFall faelle[] = {{SB_PAGEDOWN, 10, 10, 0}, {SB_LINEUP, 5, 4, 0}, {SB_TOP, 5, 0, 0},
                          {SB_BOTTOM, 5, 10, 0},    {SB_ENDSCROLL, 5, 5, 0}, {99, 5, 5, 1},
                          {MAKEWPARAM(SB_THUMBTRACK, 7), 5, 7, 0}};
  std::vector<int32_t> ergebnisse;
  std::vector<int> piepe;
  float alsSingle = 0;
  int32_t ausSingle = 0;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    auto* tb = static_cast<tTrackbar*>(d.dieXControls->MitId(150));
    for (const tFall& f : faelle) {
      g_piepe = 0;
      tb->SetPos(f.von);
      ergebnisse.push_back(tb->ScrollTo(TMessage{WM_HSCROLL, f.code, 0, 0}));
      piepe.push_back(g_piepe);
    }
    tb->SetPos(5);
    alsSingle = tb->AlsSingle(2, 4);
    ausSingle = tb->PosFromSingle(3, 2, 4);
    d.Druecken(IDCANCEL);
  });
  new tTrackbar(d, 150, 0, 0, 10, 0, 0);
  d->Execute();
  TWindowsObject::Free(d);
  TrackbarPiepSetzen(nullptr);
  for (size_t i = 0; i < std::size(faelle); ++i) {
    EXPECT_EQ(ergebnisse[i], faelle[i].erwartet) << i;
    EXPECT_EQ(piepe[i], faelle[i].piepe) << i;
  }
  EXPECT_FLOAT_EQ(alsSingle, 3.0f);
  EXPECT_EQ(ausSingle, 5);
}

TEST(GebundeneSteuerelemente, BitmapBetrachterWaehltDiePassendsteGroesse) {
  const SIZE groessen[] = {{10, 10}, {40, 40}, {100, 100}};
  EXPECT_EQ(BesteGroesse(groessen, 3, 38, 42), 1);
  const SIZE gleich[] = {{20, 20}, {60, 60}};
  EXPECT_EQ(BesteGroesse(gleich, 2, 40, 40), 1);  // a tie goes to the later bitmap
}

}  // namespace
