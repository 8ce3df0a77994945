// The program's string table carries the model base's texts beside its own.
#include <gtest/gtest.h>

#include <string>

#include "ResTexte.h"

TEST(ProgrammTexte, ModelTextsAreInTheProgram) {
  // The element clipboard is registered under this name; other running copies must agree on it.
  EXPECT_EQ(std::string(ResText(19586)), "OrvanClipboardFormatName");
  char puffer[64];
  EXPECT_TRUE(ResTextVorhanden(puffer, sizeof puffer, 19586));
}
