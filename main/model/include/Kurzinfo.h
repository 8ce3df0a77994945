// Quick-info tips: a short help text in a yellow box near the mouse once it has rested on a
// registered spot for 800 ms. One tip at a time, program-wide, on the UI thread.
#pragma once
#include <windows.h>
#include <cstdint>

constexpr UINT_PTR kKurzinfoTimer = 17185;
constexpr UINT kKurzinfoVerzoegerung = 800;
constexpr uint16_t kKurzinfoTextGegeben = 1543;  // the text id meaning "the text is held"

// The spot a window reports while the mouse moves over it.
struct tKurzinfoSatz {
  RECT Bereich;        // client coordinates of the window
  uint16_t TextId;
  const char* Text;    // copied by the service
  uint8_t Flag;
};

// `text` is taken over by the service (allocated with new[]; freed with delete[]).
void KurzinfoAnmelden(HWND fenster, int art, const RECT& bereich, uint8_t flag, char* text, uint16_t textId);
void KurzinfoBeiBewegung(HWND fenster, int art, const tKurzinfoSatz& satz);
void KurzinfoTimerStarten(HWND fenster);
void KurzinfoTimer();
void KurzinfoZeigen(int art, const RECT& bereich, const char* text, uint8_t flag);
void KurzinfoVerbergen();
void KurzinfoZuruecksetzen();
void KurzinfoUnterdruecken(HWND fenster);
bool KurzinfoAnzeigeFaellig(HWND fenster);
// The timer step of a window with tips: outside the active window the tip is reset; otherwise,
// when none is shown and this window's tip is due, it is shown.
void KurzinfoTimerschritt(HWND fenster);
void KurzinfoPruefen();
void KurzinfoArtSchalten(int art, bool an);
bool KurzinfoArtAn(int art);
void KurzinfoSchriftSetzen(HFONT schrift);
HFONT KurzinfoSchrift();
bool KurzinfoSichtbar();
HWND KurzinfoFenster();
// Set while a view drags a material that shows its own tip.
void KurzinfoMaterialZiehenSetzen(bool an);
// The part of a tip text that is shown: behind the first "|" when that part is not empty.
const char* KurzinfoAnzeigeText(const char* text);
// The scale factor of the mouse position for a screen width (the main window's scaling
// factor decides 1920).
double KurzinfoSkalierung(int bildschirmbreite, int skalierungsfaktor);
// Where the box was last shown, in screen coordinates (for tests and invalidation).
RECT KurzinfoRahmen();
