// fio files: the byte-order header, open modes and the byte-level calls.
#include <gtest/gtest.h>
#include <cctype>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class Fio : public ::testing::Test {
protected:
    fio_handle* Open(const char* name, unsigned flags) { return fio_open(dir_.path().c_str(), name, flags); }
    ovtest::ScratchFolder dir_;
};

TEST_F(Fio, ExactlyOneOfReadWriteAppend) {
    ovtest::WriteFile(dir_ / "a.bin", "x");
    EXPECT_EQ(Open("a.bin", 0), nullptr);
    EXPECT_EQ(Open("a.bin", FIO_READ | FIO_WRITE), nullptr);
    EXPECT_EQ(Open("a.bin", FIO_WRITE | FIO_APPEND), nullptr);
    EXPECT_EQ(Open("missing.bin", FIO_READ), nullptr);
}

TEST_F(Fio, WrittenHeaderIsIntelAndIsReadBack) {
    fio_handle* w = Open("Data.BIN", FIO_WRITE | FIO_HEADER);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->byteOrder, 0);
    EXPECT_STREQ(w->name, Lower(dir_ / "data.bin").c_str());
    EXPECT_EQ(fio_putchar(w, 0x141), 0);  // the low byte
    EXPECT_EQ(fio_close(w), 0);
    EXPECT_EQ(ovtest::ReadFile(dir_ / "data.bin"), std::string("1.1  @ztINTEL   \x41", 17));

    fio_handle* r = Open("data.bin", FIO_READ | FIO_HEADER);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->byteOrder, 0);
    EXPECT_EQ(fio_tell(r), 16);
    EXPECT_EQ(fio_getchar(r, nullptr), 0x41);
    char c = 0;
    EXPECT_EQ(fio_getchar(r, &c), -1);
    EXPECT_EQ(fio_getchar(r, nullptr), -1);
    EXPECT_EQ(fio_close(r), 0);
}

TEST_F(Fio, HeaderCases) {
    struct Case { const char* name; std::string bytes; int order; long position; };
    const Case cases[] = {
        {"motorola", std::string("1.1  @ztMOTOROLA\x01\x02", 18), 1, 16},
        {"intel", "1.1  @ztINTEL   data", 0, 16},
        {"plain", "Profil Katalog", -1, 0},
        {"short", "abc", -1, 0},
        {"empty", "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ovtest::WriteFile(dir_ / c.name, c.bytes);
        fio_handle* h = Open(c.name, FIO_READ | FIO_HEADER);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->byteOrder, c.order);
        EXPECT_EQ(fio_tell(h), c.position);
        if (c.order == -1 && !c.bytes.empty()) {
            EXPECT_EQ(fio_getchar(h, nullptr), c.bytes[0]);
        }
        fio_close(h);
    }
}

TEST_F(Fio, CutOrDamagedHeaderIsRefused) {
    const std::string cases[] = {"1.1  @zt", "1.1  @ztINT", "1.1  @ztBIGENDIA", "xx@ztxxxGARBAGE!"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        ovtest::WriteFile(dir_ / "bad.bin", bytes);
        EXPECT_EQ(Open("bad.bin", FIO_READ | FIO_HEADER), nullptr);
        fio_handle* plain = Open("bad.bin", FIO_READ);  // without the header flag: just bytes
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->byteOrder, 0);
        fio_close(plain);
    }
}

TEST_F(Fio, TextAndAppendModesIgnoreTheHeader) {
    ovtest::WriteFile(dir_ / "t.txt", "1.1  @ztMOTOROLA\nzweite\n");
    fio_handle* t = Open("t.txt", FIO_READ | FIO_TEXT | FIO_HEADER);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->byteOrder, 0);
    char line[64];
    EXPECT_EQ(fio_getstring(t, 63, line), 0);
    EXPECT_STREQ(line, "1.1  @ztMOTOROLA");
    fio_close(t);
    fio_handle* a = Open("t.txt", FIO_APPEND | FIO_HEADER);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(fio_putstring(a, "ab", 4), 0);
    EXPECT_EQ(fio_flush(a), 0);
    fio_close(a);
    EXPECT_EQ(ovtest::ReadFile(dir_ / "t.txt"), "1.1  @ztMOTOROLA\nzweite\nab  ");
}

TEST_F(Fio, SeekOriginsAndNullHandles) {
    ovtest::WriteFile(dir_ / "s.bin", "0123456789");
    fio_handle* h = Open("s.bin", FIO_READ);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(fio_seek(h, 3, 0), 0);
    EXPECT_EQ(fio_getchar(h, nullptr), '3');
    EXPECT_EQ(fio_seek(h, 2, 1), 0);
    EXPECT_EQ(fio_getchar(h, nullptr), '6');
    EXPECT_EQ(fio_seek(h, -1, 7), 0);  // any other origin: from the end
    EXPECT_EQ(fio_getchar(h, nullptr), '9');
    EXPECT_EQ(fio_seek(h, -100, 0), -1);
    fio_close(h);

    EXPECT_EQ(fio_close(nullptr), 0);
    EXPECT_EQ(fio_flush(nullptr), -1);
    EXPECT_EQ(fio_getchar(nullptr, nullptr), -1);
    EXPECT_EQ(fio_putchar(nullptr, 1), -1);
    EXPECT_EQ(fio_getstring(nullptr, 1, nullptr), -1);
    EXPECT_EQ(fio_putstring(nullptr, "a", 1), -1);
    EXPECT_EQ(fio_seek(nullptr, 0, 0), -1);
    EXPECT_EQ(fio_tell(nullptr), -1);
}

}  // namespace
