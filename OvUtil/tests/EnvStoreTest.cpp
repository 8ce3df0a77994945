// The env tree store: paths, lookups, fallbacks, sub-stores and changes.
#include <gtest/gtest.h>
#include <cstring>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

class EnvStore : public ::testing::Test {
protected:
    void SetUp() override { h_ = env_open(3, nullptr); }
    void TearDown() override {
        if (h_) env_close(h_, 0);
    }
    std::string Get(const char* section, const char* path, int exact = 1) {
        char buf[256] = "";
        const int r = env_get(h_, section, path, exact, sizeof buf, buf);
        return r >= 0 ? buf : "<" + std::to_string(r) + ">";
    }
    env_handle h_ = nullptr;
};

TEST_F(EnvStore, PutCreatesSectionBlocksAndData) {
    ASSERT_EQ(env_put(h_, "S", "a@b", "1"), 0);
    EXPECT_EQ(env_check(h_, "S", "a@b", 1), ENV_DATA);
    EXPECT_EQ(env_check(h_, "S", "a", 1), ENV_BLOCK);
    EXPECT_EQ(env_check(h_, "S", nullptr, 1), ENV_BLOCK);
    EXPECT_EQ(env_check(h_, "T", nullptr, 1), ENV_NOT_FOUND);
    EXPECT_EQ(Get("S", "a@b"), "1");
    EXPECT_EQ(env_put(h_, "S", "a@b", "2"), 0);  // replaces
    EXPECT_EQ(Get("S", "a@b"), "2");
    EXPECT_EQ(env_count_elements(h_, "S", "a", 1), 1);
    EXPECT_EQ(env_count_elements(h_, nullptr, nullptr, 1), 1);
    EXPECT_EQ(env_exist_data(h_, "S", "a@b", 1), 1);
    EXPECT_EQ(env_exist_block(h_, "S", "a@b", 1), 0);
    EXPECT_EQ(env_data_length(h_, "S", "a@b", 1), 1);
}

TEST_F(EnvStore, OccurrenceNumbersAppendWhatIsMissing) {
    ASSERT_EQ(env_put(h_, "S", "x@3", "v"), 0);
    EXPECT_EQ(env_count_elements(h_, "S", nullptr, 1), 3);
    EXPECT_EQ(Get("S", "x@1"), "");
    EXPECT_EQ(Get("S", "x@2"), "");
    EXPECT_EQ(Get("S", "x@3"), "v");
    EXPECT_EQ(env_count_path(h_, "S", "x@2", 1), 3);
    ASSERT_EQ(env_put(h_, "S", "f", "1"), 0);
    ASSERT_EQ(env_put(h_, "S", "f@3", "3"), 0);  // one "f" exists: two are appended
    EXPECT_EQ(env_count_path(h_, "S", "f", 1), 3);
    EXPECT_EQ(Get("S", "f@1"), "1");
    EXPECT_EQ(Get("S", "f@0"), "");  // occurrence 0 is the first element whatever its name
    EXPECT_EQ(env_check(h_, "S", "0", 1), ENV_NOT_FOUND);  // a number alone is a name
    ASSERT_EQ(env_put(h_, "S", "w@2@Farbe", "rot"), 0);
    EXPECT_EQ(env_check(h_, "S", "w@1", 1), ENV_DATA);
    EXPECT_EQ(Get("S", "w@2@Farbe"), "rot");
}

TEST_F(EnvStore, SearchingFindsNamesInsideBlocks) {
    env_put(h_, "S", "a@b", "1");
    env_put(h_, "S", "c@d@b", "2");
    EXPECT_EQ(env_check(h_, "S", "b", 1), ENV_NOT_FOUND);
    EXPECT_EQ(Get("S", "b", 0), "1");
    EXPECT_EQ(env_check(h_, "S", "d", 0), ENV_BLOCK);
    env_put(h_, "S", "b", "direct");
    EXPECT_EQ(Get("S", "b", 0), "direct");
}

TEST_F(EnvStore, FallbackAnswersWithItsLevel) {
    env_handle defaults = env_open(7, nullptr);
    env_put(defaults, "S", "only", "default");
    env_put(defaults, "S", "both", "default");
    env_handle user = env_open(1, defaults);
    env_put(user, "S", "both", "user");
    char buf[32];
    EXPECT_EQ(env_get(user, "S", "only", 1, sizeof buf, buf), 7);
    EXPECT_STREQ(buf, "default");
    EXPECT_EQ(env_get(user, "S", "both", 1, sizeof buf, buf), 1);
    EXPECT_STREQ(buf, "user");
    EXPECT_EQ(env_close(defaults, 0), ENV_OPEN_SUBENVS);  // still the fallback of user
    EXPECT_EQ(env_close(user, 1), 0);                     // closes the chain
}

TEST_F(EnvStore, GetChecksRoomAndKinds) {
    env_put(h_, "S", "t", "abcd");
    env_put(h_, "S", "u", "abc");
    env_put(h_, "S", "blk@x", "1");
    int dummy = 5;
    env_put_external(h_, "S", "e", &dummy);
    char buf[4] = "zz";
    EXPECT_EQ(env_get(h_, "S", "t", 1, 4, buf), ENV_TOO_SMALL);
    EXPECT_EQ(env_get(h_, "S", "u", 1, 4, buf), 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(env_get(h_, "S", "blk", 1, 4, buf), ENV_DATA);
    EXPECT_EQ(env_get_string(h_, "S", "missing", 1, 4, buf), ENV_NOT_FOUND);
    EXPECT_STREQ(buf, "");
    void* p = nullptr;
    EXPECT_EQ(env_get_external(h_, "S", "e", 1, &p), 3);
    EXPECT_EQ(p, &dummy);
    EXPECT_EQ(env_get_external(h_, "S", "t", 1, &p), ENV_EXTERNAL);
    EXPECT_EQ(env_check(h_, "S", "e", 1), ENV_EXTERNAL);
    char* ref = nullptr;
    EXPECT_EQ(env_get_reference(h_, "S", "t", 1, &ref), 3);
    EXPECT_STREQ(ref, "abcd");
    int level = -1;
    char* name = nullptr;
    char* text = nullptr;
    EXPECT_EQ(env_get_core(h_, "S", nullptr, 1, 2, &level, &name, &text, nullptr), ENV_DATA);
    EXPECT_STREQ(name, "u");
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(level, 3);
}

TEST_F(EnvStore, PositionsAndIteration) {
    env_put(h_, "S", "a", "1");
    env_put(h_, "S", "b@c", "2");
    env_put(h_, "S", "long", "0123456789");
    env_put(h_, "T", "z", "9");
    char name[8], value[8];
    int level = 0;
    EXPECT_EQ(env_get_pos(h_, "S", nullptr, 1, 2, &level, 8, name, 8, value, nullptr), ENV_BLOCK);
    EXPECT_STREQ(name, "b");
    EXPECT_EQ(env_get_pos(h_, "S", nullptr, 1, 3, &level, 8, name, 8, value, nullptr), ENV_TOO_SMALL);
    EXPECT_STREQ(value, "0123456");
    EXPECT_EQ(env_get_pos(h_, "S", nullptr, 1, 4, &level, 8, name, 8, value, nullptr), ENV_NOT_FOUND);
    EXPECT_EQ(env_get_pos(h_, "S", nullptr, 1, 0, &level, 8, name, 8, value, nullptr), ENV_NOT_FOUND);
    EXPECT_EQ(env_get_pos(h_, nullptr, nullptr, 1, 2, &level, 8, name, 8, value, nullptr), ENV_BLOCK);
    EXPECT_STREQ(name, "T");

    std::vector<std::string> seen;
    int r = env_get_first(h_, "S", nullptr, 1, &level, 8, name, 16, value, nullptr);
    while (r == ENV_DATA || r == ENV_BLOCK || r == ENV_EXTERNAL) {
        seen.push_back(name);
        r = env_get_next(8, name, 8, value, nullptr);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));  // "long" does not fit: -7 ends it
    EXPECT_EQ(env_get_next(8, name, 8, value, nullptr), ENV_NOT_FOUND);
}

TEST_F(EnvStore, ListOfNames) {
    env_put(h_, "S", "blk@a", "1");
    env_put(h_, "S", "blk@b", "2");
    char out[16] = "x";
    EXPECT_EQ(env_list_elem_names(h_, "S", "blk", 1, ';', sizeof out, out), 0);
    EXPECT_STREQ(out, ";a;b;");
    EXPECT_EQ(env_list_elem_names(h_, "S", "blk", 1, ';', 6, out), ENV_TOO_SMALL);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(env_list_elem_names(h_, "S", "none", 1, ';', sizeof out, out), ENV_BLOCK);
    EXPECT_EQ(env_list_elem_names(h_, "S", "blk", 1, ';', 1, out), ENV_TOO_SMALL);
}

TEST_F(EnvStore, DeleteAndInsertBefore) {
    env_put(h_, "S", "a", "1");
    env_put(h_, "S", "b", "2");
    env_put(h_, "S", "c", "3");
    EXPECT_EQ(env_delete(h_, "S", "b"), 0);
    EXPECT_EQ(env_count_elements(h_, "S", nullptr, 1), 2);
    EXPECT_EQ(env_delete(h_, "S", "b"), ENV_NOT_FOUND);
    EXPECT_EQ(env_insert_before(h_, "S", "a", "first"), 0);
    EXPECT_EQ(env_check(h_, "S", "first", 1), ENV_EXTERNAL);
    char name[8];
    env_get_pos(h_, "S", nullptr, 1, 1, nullptr, 8, name, 0, nullptr, nullptr);
    EXPECT_STREQ(name, "first");
    env_put(h_, "T", "x", "1");
    EXPECT_EQ(env_insert_before(h_, "T", nullptr, "R"), 0);
    env_get_pos(h_, nullptr, nullptr, 1, 2, nullptr, 8, name, 0, nullptr, nullptr);
    EXPECT_STREQ(name, "R");
    EXPECT_EQ(env_check(h_, "R", nullptr, 1), ENV_BLOCK);
    EXPECT_EQ(env_delete(h_, "S", nullptr), 0);
    EXPECT_EQ(env_check(h_, "S", nullptr, 1), ENV_NOT_FOUND);
    env_put(h_, "S", "c", "3");
    EXPECT_EQ(env_put(h_, "S", "c", "last"), 0);
    EXPECT_EQ(env_count_elements(h_, "S", nullptr, 1), 1);
}

TEST_F(EnvStore, SubStores) {
    env_put(h_, "S", "w@Farbe@Rot", "255");
    env_handle w = env_open_subenv(h_, "S", "w", 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(env_close(h_, 0), ENV_OPEN_SUBENVS);
    char buf[16];
    EXPECT_EQ(env_get(w, "ignored", "Farbe@Rot", 1, sizeof buf, buf), 3);
    EXPECT_STREQ(buf, "255");
    EXPECT_EQ(env_put(w, nullptr, "Dicke", "0.24"), 0);
    EXPECT_EQ(env_check(h_, "S", "w@Dicke", 1), ENV_DATA);
    // A sub-store keeps what it stands for alive: deleting that is refused.
    EXPECT_EQ(env_delete(h_, "S", "w"), ENV_OPEN_SUBENVS);
    env_handle rot = env_open_subenv(w, nullptr, "Farbe@Rot", 1);
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(env_get(rot, nullptr, nullptr, 1, sizeof buf, buf), 3);
    EXPECT_STREQ(buf, "255");
    EXPECT_EQ(env_check(rot, nullptr, nullptr, 1), ENV_DATA);
    EXPECT_EQ(env_close(rot, 0), 0);
    EXPECT_EQ(env_close(w, 0), 0);
    EXPECT_EQ(env_delete(h_, "S", "w"), 0);

    env_put(h_, "S", "e@x", "1");
    env_delete(h_, "S", "e@x");
    env_handle empty = env_open_subenv(h_, "S", "e", 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(env_check(empty, nullptr, nullptr, 1), ENV_NOT_FOUND);
    env_close(empty, 0);
    env_handle created = env_create_subenv(h_, "New", "a@b");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(env_check(h_, "New", "a@b", 1), ENV_EXTERNAL);
    env_close(created, 0);
}

TEST_F(EnvStore, BadPathsAndHandles) {
    ovtest::MessageLog log;
    EXPECT_EQ(env_check(nullptr, "S", "a", 1), ENV_FAILED);
    EXPECT_TRUE(log.Contains("Nil parametr in \"ovutil/ovutilenv\""));
    EXPECT_EQ(env_check(h_, "S", "@@", 1), ENV_NOT_FOUND);
    EXPECT_TRUE(log.Contains("Bad Path was given"));
    EXPECT_EQ(env_put(h_, "S", "@", "x"), 0);  // nothing stored
    EXPECT_EQ(env_count_elements(h_, "S", nullptr, 1), 0);
    EXPECT_EQ(env_put(h_, nullptr, "a", "x"), ENV_FAILED);
    EXPECT_TRUE(log.Contains("bypass Nil section"));
    EXPECT_EQ(env_put(h_, "S", "a", nullptr), ENV_FAILED);
    EXPECT_EQ(env_count_path(h_, "S", "@", 1), ENV_BAD_PATH);
    EXPECT_EQ(env_put(h_, "S", "many@99999999", "x"), ENV_FAILED);  // not a hundred million elements
    EXPECT_EQ(env_count_elements(h_, "S", nullptr, 1), 0);
    env_handle closed = env_open(0, nullptr);
    env_close(closed, 0);
    EXPECT_EQ(env_check(closed, "S", "a", 1), ENV_FAILED);  // a stale handle is refused
}

TEST(EnvPaths, DelimiterAndPathBuilding) {
    char out[16] = "keep";
    EXPECT_EQ(env_create_path(sizeof out, out, "a", "b", "c", static_cast<const char*>(nullptr)), 0);
    EXPECT_STREQ(out, "a@b@c");
    std::strcpy(out, "keep");
    EXPECT_EQ(env_create_path(sizeof out, out, static_cast<const char*>(nullptr)), 0);
    EXPECT_STREQ(out, "keep");
    EXPECT_EQ(env_create_path(3, out, "abc", static_cast<const char*>(nullptr)), ENV_TOO_SMALL);
    EXPECT_STREQ(out, "keep");
    EXPECT_EQ(env_create_path(5, out, "ab", "cd", static_cast<const char*>(nullptr)), ENV_TOO_SMALL);
    EXPECT_STREQ(out, "");
    const char* names[] = {"x", "y", nullptr};
    EXPECT_EQ(env_create_array_path(sizeof out, out, names), 0);
    EXPECT_STREQ(out, "x@y");

    EXPECT_STREQ(env_set_delimiter("/."), "@");
    env_handle h = env_open(0, nullptr);
    env_put(h, "S", "a/2.b", "v");
    EXPECT_EQ(env_check(h, "S", "a@2@b", 1), ENV_NOT_FOUND);
    EXPECT_EQ(env_check(h, "S", "a.2/b", 1), ENV_DATA);
    EXPECT_EQ(env_create_array_path(sizeof out, out, names), 0);
    EXPECT_STREQ(out, "x/y");
    EXPECT_STREQ(env_set_delimiter(nullptr), "/.");
    EXPECT_STREQ(env_set_delimiter("@"), "/.");
    env_close(h, 0);
}

}  // namespace
