// The text dialog (4118 "Text"): the contents of a free text, whether it turns with its building,
// and its font through the system's font dialog. The text tool asks it for every new text.
#pragma once
#include <cstdint>
#include <string>

#include "Bemassung.h"
#include "Dialogbasen.h"

constexpr int kTextdialog = 4118;
constexpr int kTextEingabe = 768;
constexpr int kTextMitGebaeude = 504;
constexpr int kTextAutomatisch = 496;
constexpr int kTextSchrifttyp = 769;
// The edit takes 16000 characters with the terminating zero.
constexpr int kTextPlatz = 16000;

class tdlgTextbearbeiten : public tDialogWithExternalChild {
 public:
  // Edits copies; OK writes font, text and the rotate-with-building byte back.
  tdlgTextbearbeiten(TWindowsObject* eltern, tTextProps& schrift, std::string& text, uint8_t& mitGebaeude);
  tTextProps Schrift;
  tTextProps& dieSchrift;
  std::string& derText;
  uint8_t& dasMitGebaeude;
  void SetupWindow() override;
  void idOKCanClose() override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;

 private:
  // The system's font dialog on the copy (OK takes face, size, style and colour).
  void SchrifttypDefinieren();
};

// The text tool's dialog: 1 for OK. The angle is the caller's and stays as it is.
int32_t TextDialogAusfuehren(tTextProps& schrift, std::string& text, uint8_t& mitGebaeude, float& winkel, bool imPlan);
