// Virtual files: the same calls behave alike on disk and in memory.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

#include "VirtuelleDatei.h"

namespace {

std::string TempDatei(const char* name) {
    char ordner[MAX_PATH];
    ::GetTempPathA(sizeof ordner, ordner);
    return std::string(ordner) + name;
}

// Runs the shared behaviour on a freshly made file of either kind.
class BeideArten : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        pfad_ = TempDatei("ovmodel_vdatei.bin");
        ::DeleteFileA(pfad_.c_str());
        datei_.reset(GetParam() ? tVirtuelleDatei::Speicher(puffer_, "Speicher")
                                : tVirtuelleDatei::Datei(pfad_.c_str(), "Platte"));
    }
    void TearDown() override {
        datei_->Close();
        datei_.reset();
        PufferFreigeben(puffer_);
        ::DeleteFileA(pfad_.c_str());
    }
    std::string pfad_;
    tPuffer puffer_;
    std::unique_ptr<tVirtuelleDatei> datei_;
};

}  // namespace

TEST_P(BeideArten, WriteSeekReadRoundTrip) {
    tVirtuelleDatei& d = *datei_;
    ASSERT_TRUE(d.Rewrite());
    EXPECT_TRUE(d.Write("0123456789", 10));
    EXPECT_EQ(d.Pos(), 10);
    EXPECT_EQ(d.Laenge(), 10);
    EXPECT_EQ(d.Seek(4, 0), 4);
    EXPECT_TRUE(d.Write("ab", 2));
    EXPECT_EQ(d.Laenge(), 10);   // writing inside never shrinks or grows the length
    EXPECT_EQ(d.Pos(), 6);       // Laenge leaves the position alone
    ASSERT_TRUE(d.Close());
    ASSERT_TRUE(d.Reset());
    char gelesen[11] = {};
    EXPECT_TRUE(d.Read(gelesen, 10));
    EXPECT_STREQ(gelesen, "0123ab6789");
    EXPECT_FALSE(d.Read(gelesen, 1));   // at the end
    EXPECT_EQ(d.Seek(8, 0), 8);
    EXPECT_FALSE(d.Read(gelesen, 3));
}

INSTANTIATE_TEST_SUITE_P(VirtuelleDatei, BeideArten, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Speicher" : "Platte"; });

TEST(VirtuelleDatei, MemoryGrowthAndSeekBeyondTheEnd) {
    tPuffer p;
    std::unique_ptr<tVirtuelleDatei> d(tVirtuelleDatei::Speicher(p, "m"));
    auto* s = static_cast<tVirtuelleDateiSpeicher*>(d.get());
    EXPECT_TRUE(d->Write("0123456789", 10));
    EXPECT_EQ(s->Kapazitaet(), 1000);
    EXPECT_EQ(d->Laenge(), 10);
    EXPECT_EQ(d->Pos(), 10);
    EXPECT_EQ(p.Groesse, 10);
    EXPECT_EQ(d->Seek(100, 0), 100);
    EXPECT_EQ(d->Laenge(), 100);
    for (int i = 10; i < 100; ++i) EXPECT_EQ(static_cast<uint8_t*>(p.Zeiger)[i], 0);
    char c;
    EXPECT_FALSE(d->Read(&c, 1));
    EXPECT_FALSE(d->Write(nullptr, 3));
    EXPECT_FALSE(d->Write("x", 0));
    EXPECT_EQ(d->GetDate(), -1);
    EXPECT_TRUE(d->Write(std::string(3000, 'x').c_str(), 3000));   // grows by 1.5 times the need
    EXPECT_EQ(s->Kapazitaet(), 1000 + 3150);
    EXPECT_TRUE(d->Rewrite());
    EXPECT_EQ(p.Zeiger, nullptr);
    EXPECT_TRUE(d->Write("abcdefghij", 10));
    EXPECT_EQ(s->Kapazitaet(), 1000);
    EXPECT_EQ(d->Laenge(), 10);
    d.reset();
    EXPECT_NE(p.Zeiger, nullptr);   // the caller's block outlives the file
    PufferFreigeben(p);
}

TEST(VirtuelleDatei, DiskFileStates) {
    const std::string pfad = TempDatei("ovmodel_vdatei2.bin");
    ::DeleteFileA(pfad.c_str());
    std::unique_ptr<tVirtuelleDatei> d(tVirtuelleDatei::Datei(pfad.c_str(), "p"));
    EXPECT_STREQ(d->Bezeichnung(), "p");
    EXPECT_TRUE(d->Close());   // never opened
    EXPECT_FALSE(d->Reset());  // missing file
    EXPECT_FALSE(d->OpenExisting());
    EXPECT_EQ(d->Laenge(), 0);
    EXPECT_EQ(d->Pos(), 0);
    EXPECT_EQ(d->GetDate(), 0);
    char c;
    EXPECT_FALSE(d->Read(&c, 1));
    ASSERT_TRUE(d->Rewrite());
    EXPECT_FALSE(d->Reset());   // already open: stays open
    EXPECT_TRUE(d->Write("xyz", 3));
    EXPECT_NE(d->GetDate(), 0);
    EXPECT_TRUE(d->Close());
    EXPECT_TRUE(DateiLesbar(pfad.c_str()));
    ASSERT_TRUE(d->OpenExisting());   // opens for writing without truncating
    EXPECT_EQ(d->Laenge(), 3);
    EXPECT_EQ(d->Seek(0, 2), 3);
    d->Close();
    ::DeleteFileA(pfad.c_str());
    EXPECT_FALSE(DateiLesbar(pfad.c_str()));
    EXPECT_THROW(tVirtuelleDatei::Datei("", "x"), tStillerAbbruch);
    EXPECT_THROW(tVirtuelleDatei::Datei(pfad.c_str(), nullptr), tStillerAbbruch);
    tPuffer p;
    EXPECT_THROW(tVirtuelleDatei::Speicher(p, ""), tStillerAbbruch);
}
