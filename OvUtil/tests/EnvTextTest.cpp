// The env tree's text files, typed values, walks and copies.
#include <gtest/gtest.h>
#include <clocale>
#include <string>
#include <vector>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

struct TextStream {
    std::string text;
    size_t pos = 0;
};

int ReadByte(void* s) {
    auto* t = static_cast<TextStream*>(s);
    return t->pos < t->text.size() ? static_cast<unsigned char>(t->text[t->pos++]) : -1;
}

void WriteByte(int byte, void* s) { static_cast<TextStream*>(s)->text += static_cast<char>(byte); }

int Read(env_handle h, const std::string& text) {
    TextStream s{text};
    return env_read(ReadByte, &s, h);
}

std::string Write(env_handle h) {
    TextStream s;
    env_write(WriteByte, &s, h);
    return s.text;
}

std::string GetEnvText(env_handle h, const char* section, const char* path) {
    char buf[512] = "";
    const int r = env_get(h, section, path, 1, sizeof buf, buf);
    return r >= 0 ? buf : "<" + std::to_string(r) + ">";
}

const char kWand[] =
    "[Wand]\n"
    "  Dicke =0.24\n"
    "  Farbe ={\n"
    "    Rot =255\n"
    "    Name =Ziegel rot\n"
    "  }\n";

class EnvText : public ::testing::Test {
protected:
    void SetUp() override { h_ = env_open(0, nullptr); }
    void TearDown() override { env_close(h_, 0); }
    env_handle h_ = nullptr;
};

TEST_F(EnvText, ReadsAndWritesTheSameText) {
    ASSERT_EQ(Read(h_, std::string("vorher [ignoriert\n") + kWand), ENV_SYNTAX);  // "[ignoriert" has no "]"
    ASSERT_EQ(Read(h_, kWand), 0);
    EXPECT_EQ(GetEnvText(h_, "Wand", "Dicke"), "0.24");
    EXPECT_EQ(GetEnvText(h_, "Wand", "Farbe@Rot"), "255");
    EXPECT_EQ(GetEnvText(h_, "Wand", "Farbe@Name"), "Ziegel rot");
    EXPECT_EQ(Write(h_), kWand);
}

TEST_F(EnvText, BlanksCommentsAndContinuations) {
    ASSERT_EQ(Read(h_, "junk\n[S]\n\n  Name =   a b   \n; Kommentar\n  Wert =1\\\n23\n"
                       "  Leer =\n  Tab\t=\tx\t\n"),
              0);
    EXPECT_EQ(GetEnvText(h_, "S", "Name"), "a b");
    EXPECT_EQ(GetEnvText(h_, "S", "Wert"), "123");
    EXPECT_EQ(GetEnvText(h_, "S", "Leer"), "");
    EXPECT_EQ(GetEnvText(h_, "S", "Tab"), "x");
    EXPECT_EQ(env_count_elements(h_, "S", nullptr, 1), 4);
}

TEST_F(EnvText, SyntaxErrorsKeepTheSectionsReadBefore) {
    ovtest::MessageLog log;
    EXPECT_EQ(Read(h_, "[A]\n  a =1\n[B]\n  b =2\n  ohne"), ENV_SYNTAX);
    EXPECT_TRUE(log.Contains("Equal sign waited"));
    EXPECT_EQ(env_check(h_, "A", "a", 1), ENV_DATA);
    EXPECT_EQ(env_check(h_, "B", nullptr, 1), ENV_NOT_FOUND);
    EXPECT_EQ(Read(h_, "[A]\n  blk ={\n  x =1\n"), ENV_SYNTAX);
    EXPECT_TRUE(log.Contains("Cbracesymbol waited"));
    EXPECT_EQ(env_count_elements(h_, nullptr, nullptr, 1), 0);  // reading starts afresh
    EXPECT_EQ(Read(h_, "[A]\n}\n"), ENV_SYNTAX);
    EXPECT_TRUE(log.Contains("Section waited"));
    std::string deep = "[D]\n";
    for (int i = 0; i < 5000; ++i) deep += "b ={\n";
    EXPECT_EQ(Read(h_, deep), ENV_SYNTAX);  // nesting beyond reason is a broken file, not a crash
}

TEST_F(EnvText, LongLinesAreBrokenAtColumnSixty) {
    const std::string name(128, 'n');
    env_put(h_, name.c_str(), "k", "v");
    const std::string text = Write(h_);
    const std::string header = "[" + name + "]";
    const std::string expected = header.substr(0, 59) + "\\\n" + header.substr(59, 60) + "\\\n" +
                                 header.substr(119) + "\n  k =v\n";
    EXPECT_EQ(text, expected);
    env_handle back = env_open(0, nullptr);
    EXPECT_EQ(Read(back, text), 0);
    EXPECT_EQ(GetEnvText(back, name.c_str(), "k"), "v");
    env_close(back, 0);
}

// Values that the line breaking or the line syntax could change must come back unchanged.
TEST_F(EnvText, RoundTripOfAwkwardValues) {
    const std::vector<std::string> values = {
        std::string(57, 'a') + ";comment-like continuation" + std::string(80, 'b'),
        std::string(55, 'x') + "[not a section]" + std::string(70, 'y'),
        "C:\\Daten\\",
        "a\\",
        std::string(52, 'p') + "\\" + std::string(100, 'q'),
        "_TheDefault_",
        "=gleich=",
        "",
    };
    for (size_t i = 0; i < values.size(); ++i)
        env_put(h_, "S", ("v" + std::to_string(i)).c_str(), values[i].c_str());
    env_put(h_, "S", "after", "last");
    env_handle back = env_open(0, nullptr);
    ASSERT_EQ(Read(back, Write(h_)), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetEnvText(back, "S", ("v" + std::to_string(i)).c_str()), values[i]);
    }
    EXPECT_EQ(GetEnvText(back, "S", "after"), "last");
    EXPECT_EQ(Write(back), Write(h_));
    env_close(back, 0);
}

TEST_F(EnvText, FilesRoundTripAndMissingFilesSaySo) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "env.txt";
    ASSERT_EQ(Read(h_, kWand), 0);
    env_write_file(path.c_str(), h_);
    std::string written = ovtest::ReadFile(path);
    for (size_t at; (at = written.find("\r\n")) != std::string::npos;) written.erase(at, 1);
    EXPECT_EQ(written, kWand);  // a text file: line ends as the platform writes them
    env_handle back = env_open(0, nullptr);
    EXPECT_EQ(env_read_file(path.c_str(), back), 0);
    EXPECT_EQ(Write(back), kWand);
    env_close(back, 0);
    ovtest::MessageLog log;
    EXPECT_EQ(env_read_file((dir / "none.txt").c_str(), h_), ENV_FAILED);
    EXPECT_TRUE(log.Contains("cann't open to read: " + dir / "none.txt"));
    env_write_file((dir / "no\\such\\x.txt").c_str(), h_);
    EXPECT_TRUE(log.Contains("cann't open to write:"));
    env_handle sub = env_open_subenv(h_, "Wand", nullptr, 1);
    EXPECT_EQ(env_read(ReadByte, nullptr, sub), ENV_FAILED);
    EXPECT_TRUE(log.Contains("can not read subenv"));
    env_close(sub, 0);
}

TEST_F(EnvText, TypedValues) {
    env_put_long(h_, "S", "l", -42);
    env_put_double(h_, "S", "d", 0.1234567);
    env_put_format(h_, "S", "f", "%s-%d", "x", 7);
    const long ls[] = {1, -2, 3};
    env_put_longs(h_, "S", "ls", 3, ls);
    const double ds[] = {1.5, -0.25};
    env_put_doubles(h_, "S", "ds", 2, ds);
    const char* words[] = {"abc", "de1"};
    env_put_strings(h_, "S", "ws", 2, words);
    EXPECT_EQ(GetEnvText(h_, "S", "l"), "-42");
    EXPECT_EQ(GetEnvText(h_, "S", "d"), "0.123457");
    EXPECT_EQ(GetEnvText(h_, "S", "f"), "x-7");
    EXPECT_EQ(GetEnvText(h_, "S", "ls"), "1,-2,3");
    EXPECT_EQ(GetEnvText(h_, "S", "ds"), "1.5,-0.25");
    EXPECT_EQ(GetEnvText(h_, "S", "ws"), "abc,de1");
    EXPECT_EQ(env_put_longs(h_, "S", "x", 0, ls), ENV_FAILED);

    long l = 0;
    EXPECT_EQ(env_get_long(h_, "S", "l", 1, &l), 0);
    EXPECT_EQ(l, -42);
    struct DoubleCase { const char* text; int result; double value; };
    const DoubleCase dcases[] = {
        {"1.5e3", 0, 1500}, {" 7 ", 0, 7}, {"1,5", ENV_SYNTAX, 0}, {".5", 0, 0.5},
        {"-3.", 0, -3}, {"2E-2\r\nrest", 0, 0.02}, {"1.5D3", 0, 1.5}, {"abc", ENV_SYNTAX, 0},
    };
    for (const DoubleCase& c : dcases) {
        SCOPED_TRACE(c.text);
        env_put(h_, "S", "t", c.text);
        double d = 0;
        EXPECT_EQ(env_get_double(h_, "S", "t", 1, &d), c.result);
        if (c.result == 0) {
            EXPECT_DOUBLE_EQ(d, c.value);
        }
    }
    env_put(h_, "S", "t", "1, 2 ,3");
    long vals[3] = {};
    int count = 2;
    EXPECT_EQ(env_get_longs(h_, "S", "t", 1, &count, vals), ENV_TOO_SMALL);
    EXPECT_EQ(count, 0);
    count = 3;
    EXPECT_EQ(env_get_longs(h_, "S", "t", 1, &count, vals), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(vals[2], 3);
    char w1[8], w2[8];
    char* bufs[] = {w1, w2};
    count = 2;
    EXPECT_EQ(env_get_strings(h_, "S", "ws", 1, &count, 8, bufs), 0);
    EXPECT_STREQ(w1, "abc");
    EXPECT_STREQ(w2, "de1");
    env_put(h_, "S", "t", "a_b");
    count = 2;
    EXPECT_EQ(env_get_strings(h_, "S", "t", 1, &count, 8, bufs), ENV_SYNTAX);
    count = 2;
    EXPECT_EQ(env_get_strings(h_, "S", "ws", 1, &count, 3, bufs), ENV_TOO_SMALL);
    EXPECT_EQ(count, 0);
}

TEST_F(EnvText, DecimalsUseAPointWhateverTheLocale) {
    const std::string old = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
    env_put_double(h_, "S", "d", 2.5);
    const double ds[] = {0.5, 1.25};
    env_put_doubles(h_, "S", "ds", 2, ds);
    double d = 0;
    const int r = env_get_double(h_, "S", "d", 1, &d);
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(GetEnvText(h_, "S", "d"), "2.5");
    EXPECT_EQ(GetEnvText(h_, "S", "ds"), "0.5,1.25");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(d, 2.5);
}

struct Visit {
    std::vector<std::string> seen;
};

int Record(env_handle e, const char* section, const char* path, void* user) {
    char buf[64] = "";
    env_get(e, nullptr, nullptr, 1, sizeof buf, buf);
    static_cast<Visit*>(user)->seen.push_back(std::string(section ? section : "-") + "|" +
                                              (path ? path : "-") + "|" + buf);
    return 0;
}

TEST_F(EnvText, TraversalsReportPathsWithOccurrences) {
    ASSERT_EQ(Read(h_, std::string(kWand) + "  Farbe ={\n  }\n  Dicke =0.3\n[Leer]\n"), 0);
    Visit all;
    EXPECT_EQ(env_traverse_leafs(h_, Record, &all), 0);
    EXPECT_EQ(all.seen, (std::vector<std::string>{"Wand|Dicke@1|0.24", "Wand|Farbe@1@Rot@1|255",
                                                  "Wand|Farbe@1@Name@1|Ziegel rot", "Wand|Dicke@2|0.3"}));
    Visit children;
    EXPECT_EQ(env_traverse(h_, "Wand", nullptr, 1, Record, &children), 0);
    EXPECT_EQ(children.seen, (std::vector<std::string>{"Wand|Dicke@1|0.24", "Wand|Farbe@1|",
                                                       "Wand|Farbe@2|", "Wand|Dicke@2|0.3"}));
    Visit inner;
    EXPECT_EQ(env_traverse(h_, "Wand", "Farbe", 1, Record, &inner), 0);
    EXPECT_EQ(inner.seen[1], "Wand|Farbe@Name@1|Ziegel rot");
    Visit sections;
    EXPECT_EQ(env_traverse(h_, nullptr, nullptr, 1, Record, &sections), 0);
    EXPECT_EQ(sections.seen, (std::vector<std::string>{"Wand|-|", "Leer|-|"}));
    EXPECT_EQ(env_traverse(h_, "Leer", nullptr, 1, Record, &sections), ENV_BLOCK);
    EXPECT_EQ(env_traverse(h_, "Wand", "Farbe@2", 1, Record, &sections), ENV_BLOCK);
}

TEST_F(EnvText, SinkModes) {
    env_handle src = env_open(0, nullptr);
    env_put(src, "S", "x", "neu");
    env_put(src, "S", "y", "neu");
    int dummy = 0;
    env_put_external(src, "S", "ext", &dummy);
    struct Case { int mode; const char* x1; const char* x3; const char* y; };
    const Case cases[] = {
        {0, "alt", "<-4>", "neu"}, {1, "alt", "neu", "neu"}, {2, "neu", "<-4>", "neu"}, {3, "neu", "<-4>", "<-4>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        env_handle dst = env_open(0, nullptr);
        env_put(dst, "S", "x@2", "alt");
        env_put(dst, "S", "x@1", "alt");
        EXPECT_EQ(env_sink(dst, src, c.mode), 0);
        EXPECT_EQ(GetEnvText(dst, "S", "x@1"), c.x1);
        EXPECT_EQ(GetEnvText(dst, "S", "x@3"), c.x3);
        EXPECT_EQ(GetEnvText(dst, "S", "y"), c.y);
        EXPECT_EQ(env_check(dst, "S", "ext", 1), ENV_NOT_FOUND);
        env_close(dst, 0);
    }
    ovtest::MessageLog log;
    env_handle dst = env_open(0, nullptr);
    EXPECT_EQ(env_sink(dst, src, 9), ENV_FAILED);
    EXPECT_TRUE(log.Contains("switch error!"));
    EXPECT_EQ(env_sink(src, src, 1), 0);  // copying a store into itself ends
    EXPECT_EQ(env_count_path(src, "S", "x", 1), 2);
    env_put(src, "B", "blk@a", "1");
    env_put(src, "B", "blk@in@b", "2");
    EXPECT_EQ(env_copy_block(dst, src, "B", "blk", 2), 0);
    EXPECT_EQ(GetEnvText(dst, "B", "blk@in@b"), "2");
    EXPECT_EQ(GetEnvText(dst, "B", "blk@a"), "1");
    EXPECT_EQ(env_copy_block(dst, src, "B", "missing", 2), ENV_FAILED);
    env_close(dst, 0);
    env_close(src, 0);
}

}  // namespace
