// Rendered pictures of the views: the size a saved picture is rendered at, the scene rendered
// off-screen with supersampling, the picture file written band by band (deleted when the user
// aborts), and ShiftN run on a saved picture.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Speicherwelt.h"

class teineGanzeWelt;
class tOTPuffer;
class tFZBuffer;
struct kviobjtyp;
struct kvworldtyp;
struct kvClearStruct;

// The "Bild speichern" settings of the program.
struct tBildEinstellungen {
  int32_t Groessenmodus = 1;   // 0 the window's size, 1 the width with the window's proportions, 2 width and height
  int32_t Breite = 1600, Hoehe = 480;
  int32_t Supersampling = 2;   // the factor is this + 1
  bool Gesampelt = false, EinStueck = false, Raytracing = false;
  bool ShiftN = false;         // run ShiftN on the saved file
  bool ShiftNAutomatisch = true, ShiftNBeschneiden = false;
  int32_t Format = 1;          // 1 BMP, 2 JPEG
};
tBildEinstellungen& BildEinstellungen();

struct tBildgroesse {
  int32_t Breite = 0, Hoehe = 0;
};
// The picture's size before supersampling: the client's size or the one asked for, each side
// kept within 16 .. 8192 / factor (BildseiteBegrenzen).
tBildgroesse BildgroesseBegrenzen(bool fenstergroesse, int32_t klientBreite, int32_t klientHoehe, int32_t breite,
                                  int32_t hoehe, int32_t faktor);

// A view's buffer set as the off-screen renderer draws its patches into it.
class tOTPufferSpeicher : public tSpeicherweltPuffer {
 public:
  explicit tOTPufferSpeicher(tOTPuffer& puffer) : puffer_(puffer) {}
  RamStruct* RamH(int32_t art) override;
  bool BesorgeFZAlias(int32_t zeilenbreite, int32_t& zeilen) override;
  bool VerwerfeFZAlias() override;
  bool BitBltFZ(int32_t quelle, int32_t ziel, recttyp* rechteck) override;

 private:
  tOTPuffer& puffer_;
};

// Draws the instances through the world into the buffer, without clearing it.
bool SzeneInRamZeichnen(RamStruct* ziel, kvworldtyp* welt, const std::vector<kviobjtyp*>& szene);
// Clears a rectangle of the buffer to the standard background seen through the world.
bool HintergrundInRamFuellen(RamStruct* ziel, recttyp* rechteck, kvworldtyp* welt);
// The scene seen through the view, rendered at `faktor` times the size in patches of the view's own
// buffer set (so the size is not bounded by one buffer's memory) and shrunk, patch by patch, with
// the edge filter when `filtern` (top-down rows, 0x00RRGGBB). The abort request is asked before
// each patch. False (error 1168 shown) when the renderer cannot be made, or when aborted.
bool SzeneInPatchesRendern(teineGanzeWelt& welt, tOTPuffer& puffer, const std::vector<kviobjtyp*>& szene,
                           int32_t breite, int32_t hoehe, int32_t faktor, bool filtern, std::vector<uint32_t>& pixel);

// Fills the buffer with the standard background (unless told not to) and draws the instances
// into it through the world.
void SzeneInPufferZeichnen(tFZBuffer& ziel, kvworldtyp* welt, const std::vector<kviobjtyp*>& szene,
                           bool hintergrund = true);
// The background the 3D views and their pictures are cleared with while the project names none:
// the sky graded from the horizon up to the zenith above the eye's horizon and the ground
// darkening towards the nadir below it. A view looking down, a top view most of all, sees the
// ground behind the model, so that light wall tops stand out against it.
const kvClearStruct& StandardHintergrund();
// Clears the buffer to the background record seen through the world; the ground is drawn below
// the horizon when the eye is above the terrain.
bool HintergrundFuellen(tFZBuffer& puffer, kvworldtyp* welt, const kvClearStruct& satz, bool ueberDemTerrain);
// The scene seen through a copy of the world, rendered at `faktor` times the size and averaged
// down (top-down rows, 0x00RRGGBB); false (error 1168 shown) when the engine has no buffer.
bool SzeneRendern(teineGanzeWelt& welt, const std::vector<kviobjtyp*>& szene, int32_t breite, int32_t hoehe,
                  int32_t faktor, std::vector<uint32_t>& pixel);
// Writes the picture as JPEG (format 2) or 24-bit BMP; an aborted or failed file is deleted.
bool BildSchreiben(const std::string& datei, int32_t format, const std::vector<uint32_t>& pixel, int32_t breite,
                   int32_t hoehe);

// Asked between bands while a picture is made: true stops it. The standard answer is whether
// Escape is held down; tests put their own in. Answers the previous one.
using tBildAbbruch = bool (*)();
tBildAbbruch BildAbbruchSetzen(tBildAbbruch abbruch);
bool BildAbbrechen();

// ---- ShiftN ----------------------------------------------------------------------------------------
// ShiftN's settings file in the program's folder of the user's roaming application data.
std::string ShiftNEinstellungsdatei();
// Sets the trim option (the line whose third to sixth characters are "trim"; its first character
// is the value) through a copy "ShiftN.neu"; with `pruefen` a line already holding the value
// leaves the file as it is. Answers the old value, '0' when there is none.
char ShiftNTrimSetzen(const std::string& ini, char wert, bool pruefen);
// The arguments ShiftN takes for a saved picture: the file and its name without extension, both
// quoted, and the mode (A automatic, M manual; 2 BMP, 1 JPEG).
std::string ShiftNArgumente(const std::string& datei, bool automatisch, bool jpeg);
// ShiftN\ShiftN.exe in the folder two levels above the program file.
std::string ShiftNProgramm();
// Runs ShiftN on a saved picture with the trim option of the settings, which is put back
// afterwards; false when the program cannot be started or the name holds a quote.
bool ShiftNAufDateiAnwenden(const std::string& datei, bool automatisch, bool beschneiden, bool jpeg);
