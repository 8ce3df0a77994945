#include <gtest/gtest.h>

#include "MException.h"

namespace {

TEST(MException, MessagesFromTheStringTable) {
    struct Case { CMException e; const char* text; long number; } cases[] = {
        {CMException(13), "Die Fl\xFC" "gelfl\xE4" "che ist gleich Null !", 13},
        {CMException(11, 3L), "Das Rahmenpolygon von Fl\xFC" "gel Nr.3 kann nicht erzeugt werden !", 11},
        {CMException(15, CString("Breite")), "Das Zusatzma\xDF 'Breite' kann nicht angebracht werden !", 15},
        {CMException(CString("frei")), "frei", 1},
        {CMException(), "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.e.m_Text, c.text);
        EXPECT_EQ(c.e.m_lNummer, c.number);
    }
    EXPECT_STREQ(WinMakroString(26), "Unzul\xE4ssige Eingabe wegen Form\xE4nderung !\n\nEs sind zu viele Rahmenbauteile im "
                                     "Fl\xFCgel '%s'.");
    EXPECT_STREQ(WinMakroString(25), "Unzul\xE4ssige Eingabe wegen Form\xE4nderung  (zu wenig Rahmenbauteile) !");
    EXPECT_STREQ(WinMakroString(1), "Breite");
    EXPECT_STREQ(WinMakroString(6), ">tgriff_li.ovo");
    EXPECT_STREQ(WinMakroString(9999), "");
}

}  // namespace
