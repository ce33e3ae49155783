/*
 * Binds platform libraries at run time and checks the wrappers that call through the resulting
 * function table. Several tests bind a stub library that records the last call with its arguments;
 * the fixture's helpers read that record through functions the stub exports. One more test binds
 * the real library to load an image from an archive. The function table is a single global, so a
 * test binds what it needs and TearDown unbinds it again.
 */
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Exception.h"
#include "TempDir.h"
#include "osText.h"
#include "zeb.h"
#include "zebvfs.h"
#include "zpackWriter.h"

namespace {

const std::string kComplete = ZEB_STUB_DIR "/libzebstub_complete.so";
const std::string kPartial = ZEB_STUB_DIR "/libzebstub_partial.so";

class ZebBind : public ::testing::Test {
protected:
    // The binding and the mount outlive a test object, so both are undone here, also after a test
    // that has failed half way.
    void TearDown() override {
        zebUnbind();
        zebvfsUnmount(u"archive");
    }

    // A function the stub library exports for the test to read what it recorded.
    template <typename Fn>
    static Fn stub(const char *name) {
        // RTLD_NOLOAD finds the library just when it is loaded already, so the functions come from
        // the very instance the binding uses. Before a bind the result is null, and the helpers
        // below, which call it straight away, must not be used.
        void *module = dlopen(kComplete.c_str(), RTLD_NOW | RTLD_NOLOAD);
        Fn fn = module ? reinterpret_cast<Fn>(dlsym(module, name)) : nullptr;
        // Gives back the reference dlopen has just taken. The function stays callable because the
        // binding holds the library open.
        if (module) dlclose(module);
        return fn;
    }
    static std::string lastCall() { return stub<const char *(*)()>("zebStubLastCall")(); }
    // Arguments of different types are all read as double, so one vector can hold integers,
    // factors and addresses for comparison.
    static std::vector<double> lastArgs() {
        std::vector<double> args(stub<int (*)()>("zebStubArgCount")());
        for (size_t i = 0; i < args.size(); ++i) args[i] = stub<double (*)(int)>("zebStubArg")(static_cast<int>(i));
        return args;
    }
    static bool loaded(const std::string &path) {
        void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        // Without this the query itself would keep the library loaded, and the check after
        // zebUnbind would fail.
        if (module) dlclose(module);
        return module != nullptr;
    }
};

// A double holds integers exactly up to 2^53, which is enough for the user-space addresses of
// common 64-bit systems.
double address(const void *pointer) { return static_cast<double>(reinterpret_cast<uintptr_t>(pointer)); }

// Every wrapper answers 0 or null and calls nothing while the table is gone.
void expectUnboundWrappersAreInert() {
    zebEvent buffer[10];
    // Preset to values that must survive, since an unbound zebGetMouseState may not write to its
    // outputs.
    int32_t x = 5, y = 6;
    EXPECT_EQ(zebStart(), 0);
    EXPECT_EQ(zebGetTicks(), 0u);
    EXPECT_EQ(zebCreateTexture(4, 4), nullptr);
    EXPECT_EQ(zebOpenDisplay(), nullptr);
    EXPECT_EQ(zebGetRenderTarget(), nullptr);
    EXPECT_EQ(zebRotateTexture(nullptr, 30), nullptr);
    EXPECT_EQ(zebLoadTexture(u"a.png"), nullptr);
    EXPECT_EQ(zebGetMouseState(&x, &y), 0u);
    EXPECT_EQ(zebStartTickTimer(), 0);
    EXPECT_EQ(zebDrainTickEvents(buffer), 0);
    EXPECT_EQ(zebPushTickEvent(), 0);
    // The callback is the one that does not answer 0: it hands the interval back even when
    // unbound. An SDL timer stops when its callback returns 0.
    EXPECT_EQ(xuiTickCallback(nullptr, 33), 33u);
    zebFlip(nullptr);
    zebStopTickTimer();
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

TEST_F(ZebBind, WrappersDoNothingBeforeBindAndAfterUnbind) {
    zebUnbind();  // harmless without a bind
    expectUnboundWrappersAreInert();
    // A bind followed by an unbind must lead back to the same inert state as having no bind
    // before.
    zebBindLibrary(kComplete);
    zebUnbind();
    expectUnboundWrappersAreInert();
    EXPECT_EQ(theZebFunctionTable, nullptr);
}

TEST_F(ZebBind, MissingLibraryThrows) {
    try {
        zebBindLibrary(ZEB_STUB_DIR "/libmissing.so");
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message, u"unable to load library");
        EXPECT_EQ(std::u16string(e.sourceFile), u"zeb");
    }
}

TEST_F(ZebBind, MissingLastExportFailsAfterTheOtherSlotsAndUnbindFreesTheLibrary) {
    try {
        zebBindLibrary(kPartial);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message, u"unable to obtain function pointer address");
        EXPECT_EQ(std::u16string(e.sourceFile), u"zeb");
    }
    // The table outlives the exception, so a caller that catches it still has to call zebUnbind. A
    // fatal check is used because the next lines go through the pointer.
    ASSERT_NE(theZebFunctionTable, nullptr);
    EXPECT_NE(theZebFunctionTable->SDLInitialize, nullptr);
    EXPECT_NE(theZebFunctionTable->zebSDLDecodeTexture, nullptr);
    // The slot of the absent export stays null, while the slots checked above were filled before
    // the failure.
    EXPECT_EQ(theZebFunctionTable->zebSDLMakeTexture, nullptr);
    EXPECT_TRUE(loaded(kPartial));
    zebUnbind();
    // A failed bind leaves the library open, and the unbind closes it.
    EXPECT_FALSE(loaded(kPartial));
}

TEST_F(ZebBind, FixedArgumentWrappersPassTheirConstants) {
    zebBindLibrary(kComplete);
    // Static, so that lambdas without a capture can use it.
    static const uint8_t bits[128] = {};
    zebImage *image = zebCreateTexture(7, 9);
    zebEvent events[10];
    struct Case {
        const char *what;
        std::function<void()> call;
        const char *slot;
        std::vector<double> args;
    };
    // The expected arguments mix what the caller gives with what the wrapper adds:
    // zebCreateTexture(7, 9) passes on 7 and 9 and adds the depth 32 and four colour masks. The 24
    // for draining ticks is the same event type the tick callback pushes. The cases share one bind
    // and run in order, so the timer is started before it is stopped.
    const std::vector<Case> cases = {
        {"create texture",
         [] { zebCreateTexture(7, 9); },
         "zebSDLCreateTexture",
         {7, 9, 32, 0xff0000, 0xff00, 0xff, 0xff000000u}},
        {"open display", [] { zebOpenDisplay(); }, "zebSDLOpenDisplay", {0, 0, 32, 0}},
        {"show display", [] { zebShowDisplay(nullptr); }, "zebSDLShowDisplay", {0, 1}},
        {"cursor",
         [] { zebCreateCursor(bits, bits + 64, 3, 4); },
         "zebSDLCreateCursor",
         {address(bits), address(bits + 64), 32, 32, 3, 4}},
        {"rotate", [&] { zebRotateTexture(image, 45); }, "zebSDLRotateTexture", {address(image), 45, 1}},
        {"scale", [&] { zebScaleTexture(image, 2, 3); }, "zebSDLScaleTexture", {address(image), 2, 3, 1}},
        {"transform",
         [&] { zebTransformTexture(image, 45, 2, 3); },
         "zebSDLTransformTexture",
         {address(image), 45, 2, 3, 1}},
        {"transform ahead",
         [&] { zebPrepareTransformTexture(image, 45, 2, 3); },
         "zebSDLPrepareTransformTexture",
         {address(image), 45, 2, 3, 1}},
        {"drain ticks", [&] { zebDrainTickEvents(events); }, "zebSDLPollEvents", {address(events), 10, 2, 24}},
        {"tick timer",
         [] { zebStartTickTimer(); },
         "zebSDLSetTimer",
         {33, address(reinterpret_cast<void *>(&xuiTickCallback)), 0, 2}},
        {"stop timer", [] { zebStopTickTimer(); }, "zebSDLRemoveTimer", {42}},
        {"start", [] { EXPECT_EQ(zebStart(), 7); }, "SDLInitialize", {}},
    };
    for (const Case &c : cases) {
        c.call();
        EXPECT_EQ(lastCall(), c.slot) << c.what;
        // Used for the start case, whose argument is a pointer this test cannot know in advance.
        // It is checked after the loop instead.
        if (c.args.empty()) continue;
        EXPECT_EQ(lastArgs(), c.args) << c.what;
    }
    // The empty narrow string reaches SDLInitialize.
    EXPECT_EQ(*reinterpret_cast<const char *>(static_cast<uintptr_t>(lastArgs().at(0))), '\0');
}

TEST_F(ZebBind, TickCallbackPushesTheTickEventAndKeepsTheInterval) {
    zebBindLibrary(kComplete);
    // Called directly, without a running timer, so the push can be checked at once.
    EXPECT_EQ(xuiTickCallback(nullptr, 33), 33u);
    EXPECT_EQ(lastCall(), "zebSDLPushEvent");
    const zebEvent *pushed = stub<const zebEvent *(*)()>("zebStubPushed")();
    EXPECT_EQ(pushed->user.type, 24);
    EXPECT_EQ(pushed->user.code, 1);
    EXPECT_EQ(pushed->user.data1, 0);
    EXPECT_EQ(pushed->user.data2, 0);
}

// The library reads files by name through the callbacks registered at bind time; a name missing
// from the archive must come back as null, never as an exception thrown into C code.
TEST_F(ZebBind, RegisteredFileCallbacksReadThroughTheFileSystem) {
    TempDir dir;
    zpackWriter writer;
    writer.add(u"img/a.png", {'P', 'N', 'G', '!'});
    ASSERT_TRUE(writer.write(dir.file("t.z")));
    zebvfsMountArchive(u"archive", osToUtf16(dir.file("t.z")));
    zebvfsSetDefaultMount(u"archive");
    zebBindLibrary(kComplete);

    // The stub hands back the four callbacks it was given during the bind, and the test then calls
    // them the way the library would.
    const auto open = stub<zebFileOpenFn (*)()>("zebStubOpen")();
    const auto read = stub<zebFileReadFn (*)()>("zebStubRead")();
    const auto seek = stub<zebFileSeekFn (*)()>("zebStubSeek")();
    const auto close = stub<zebFileCloseFn (*)()>("zebStubClose")();
    ASSERT_TRUE(open && read && seek && close);

    EXPECT_EQ(open(u"img/missing.png", u"rb"), nullptr);
    EXPECT_EQ(open(nullptr, nullptr), nullptr);
    // Differs in case from the name stored in the archive and must still open the entry.
    void *file = open(u"IMG/A.PNG", u"rb");
    ASSERT_NE(file, nullptr);
    // Eight zeroed bytes leave a terminator behind the three that are read, which EXPECT_STREQ
    // relies on.
    char bytes[8] = {};
    EXPECT_EQ(seek(file, 1, SEEK_SET), 0);
    // As with fread, the answer is the number of items: 8 are asked for, but after the seek to 1
    // just 3 of the 4 bytes remain.
    EXPECT_EQ(read(bytes, 1, 8, file), 3);
    EXPECT_STREQ(bytes, "NG!");
    EXPECT_EQ(close(file), 0);
}

// The real platform library beside the test program: a texture name reaches the file system as
// the program passed it, so mount names and the default mount work for images too.
TEST_F(ZebBind, RealLibraryLoadsTexturesThroughTheFileSystem) {
    static const uint8_t png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                  0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                  0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44,
                                  0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x41, 0xa8,
                                  0x01, 0x84, 0x01, 0x42, 0xd2, 0x06, 0xfb, 0xce, 0x08, 0x0a, 0x2e, 0x00, 0x00,
                                  0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // Must be set before zebStart brings up video. The last argument 0 keeps a driver already
    // chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TempDir dir;
    zpackWriter writer;
    writer.add(u"img/dot.png", std::vector<uint8_t>(std::begin(png), std::end(png)));
    ASSERT_TRUE(writer.write(dir.file("t.z")));
    zebvfsMountArchive(u"archive", osToUtf16(dir.file("t.z")));
    zebvfsSetDefaultMount(u"archive");
    zebBind();
    ASSERT_NE(zebStart(), 0);
    // The three names reach one entry: by the default mount, by a named mount with other case, and
    // by an unknown mount name, which here still finds the entry in the archive.
    for (const char16_t *name : {u"img/dot.png", u"archive:IMG/Dot.PNG", u"nomount:img/dot.png"}) {
        zebImage *image = zebLoadTexture(name);
        ASSERT_NE(image, nullptr) << osToUtf8(name);
        EXPECT_EQ(image->w, 2);
        EXPECT_EQ(image->h, 2);
        --image->refcount;  // the loader's reference: the last holder frees the image
        zebFreeTexture(image);
    }
    EXPECT_EQ(zebLoadTexture(u"img/missing.png"), nullptr);
}

}  // namespace
