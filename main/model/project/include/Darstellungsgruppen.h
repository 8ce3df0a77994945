// Display and rendering settings of the views: virtual reality, the 3D input device, real-time
// lighting, perspective correction, the world position of sun and moon, the day and night
// backgrounds, the explorer window's placement, the 3D object export and dialog sizes.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

struct tVirtualReality {
    bool ImFenster = true, ExtraMonitor = false;
    int32_t Breite = 640, Hoehe = 480, BPS = 16, Hardware = 0;
};
void VirtualRealityLesen(tVirtualReality& v);
void VirtualRealitySchreiben(const tVirtualReality& v);

struct tSpaceMouse {
    float GlobalerFaktor = 1;
    float Achsen[6][3] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};   // X, Y, Z, A, B, C
};
void SpaceMouseLesen(tSpaceMouse& s);
void SpaceMouseSchreiben(const tSpaceMouse& s);

// Per surface kind (floor, ceiling, walls): lit, shaded, global density and the sampling density.
struct tEchtzeitFlaeche {
    bool Beleuchten = true, Beschatten = true, GlobaleDichte = true;
    float Abtastdichte = 0.25f;
};
struct tEchtzeitLicht {
    bool NurNachAufforderung = false, BeimUmschalten = false, ImProjektSpeichern = true, SchattenpinselRaeume = false;
    bool AuchGelaende = false, NurAussenwaende = false;
    tEchtzeitFlaeche Boden, Decke, Waende;
    bool LSGlobal = true;
    int32_t LSOneDirSampleCnt = 4;
    float LSSize = 0.5f;
    bool LSNurEigenenRaum = false;
};
void EchtzeitLichtLesen(tEchtzeitLicht& e);
void EchtzeitLichtSchreiben(const tEchtzeitLicht& e);

// "Korrektur-stuerzender-Linien": read only here.
void PerspektivkorrekturLesen(bool& automatisch, bool& beschneiden);

struct tWeltposition {
    float ConstColor[3] = {0.5f, 0.5f, 0.5f};
    float Laenge = 0, Breite = 0, WinkelZuNord = 0, MixFactor = 0, SunPicWAngle = 0, MoonPicWAngle = 0;
    bool Sonne = true, Mond = false, KonstanteFarbe = false;
    std::string Farbenname;
    bool Sommerzeit = false;
    double Zeitzone = 1;
    std::string Bilder[4];   // sun, sun mask, moon, moon mask
};
// Empty picture names become the texture folder (folder table entry 2) + "\Sonne.bmp", ...
void WeltpositionLesen(tWeltposition& w, const std::string& texturordner);
void WeltpositionSchreiben(const tWeltposition& w);

struct tHintergrund {
    int32_t Mode = 0;
    float Col[3] = {0.5f, 0.7f, 1.0f}, ColU[3] = {}, ColMU[3] = {}, ColMD[3] = {}, ColD[3] = {};
    float PicHViewAngle = 1.5707964f;
    bool MovePic = true;
    float PosOfHorizon = 0.5f;
    std::string Bitmapname;
    float ColPrev[3] = {0.5f, 0.7f, 1.0f};
    std::string Logoname;
    bool LogoBenutzen = false;
    int32_t LogoxAusrichtung = 0, LogoyAusrichtung = 0, LogoxOff = 0, LogoYOff = 0;
};
// The day record ("Hintergrund Tagsicht") first, the night record second.
void HintergruendeLesen(tHintergrund& tag, tHintergrund& nacht);
void HintergruendeSchreiben(const tHintergrund& tag, const tHintergrund& nacht, bool hintergrund, bool logo);
tHintergrund& TagHintergrund();
tHintergrund& NachtHintergrund();

// The explorer window's placement, in a section the caller names.
void ExplorerPlatzLesen(const char* sektion, WINDOWPLACEMENT& p);
void ExplorerPlatzSchreiben(const char* sektion, const WINDOWPLACEMENT& p);

struct tZv3Export {
    int32_t TexturenSpeichern = 0;
    std::string TexturBasispfad;
    std::string URL;
};
// The URL only on request.
void Zv3Lesen(tZv3Export& z, bool mitURL);
void Zv3Schreiben(const tZv3Export& z, bool mitURL);

// A dialog's size under its two keys in "DlgSize".
void DialoggroesseLesen(const char* breiteSchluessel, const char* hoeheSchluessel, int32_t& breite, int32_t& hoehe);
void DialoggroesseSchreiben(const char* breiteSchluessel, const char* hoeheSchluessel, int32_t breite, int32_t hoehe);
