/*
 * Compiles small art descriptions written in the tests and checks either the movie that comes out
 * or the error that stops the build. The first test turns the compiled bytes into a clip and reads
 * places from it at two frames. The second feeds in one faulty element at a time.
 */
#include "support/ArtSamples.h"
#include "support/Rig.h"

using testing::HasSubstr;

TEST(Art, TemplatesRepeatsAndGroupsPlaceThingsWhereTheySay)
{
    const Rig rig;
    tools::ArtLibrary library;
    library.add(tools::Element::parse(R"(<art>
        <let gap="30"/>
        <define id="Row" count="2"><repeat count="{count}"><g at="{(i - 1) * gap},0"><slot if="{i == count}"/></g></repeat></define>
        <symbol id="S" frames="5">
          <let i="outer"/>
          <Row at="100,10" scale="2" count="3"><rect name="{i}" width="5" height="5" keys="1; 5 y=4"/></Row>
          <g name="group"><circle name="late" r="1" on="4-"/></g>
        </symbol></art>)",
                                      "sample"));
    const auto clip = Movie::fromBytes(library.compile("data/symbols/S").encode())->createRoot();
    // The slot shows only in the third repeat, at (3 - 1) * 30 = 60. Scaled by 2 and moved by 100
    // that is 220, and the width of 5 becomes 10. The name is "outer" because the slot's content
    // takes `i` from where Row is used, not from the repeat inside it.
    EXPECT_EQ(clip->child("outer")->bounds(), QRectF(220, 10, 10, 10));
    EXPECT_FALSE(clip->findChild("group/late"));
    clip->stopAt(5);
    // The key at frame 5 sets y to 4, so 10 + 2 * 4 = 18.
    EXPECT_EQ(clip->child("outer")->y(), 18);
    EXPECT_TRUE(clip->findChild("group/late")) << "a group runs on its clip's timeline";
}

TEST(Art, AFaultStopsTheBuildWithItsPlaceAndReason)
{
    const Rig rig;
    for (const auto& [body, reason] : {std::pair(R"(<Nothing/>)", "no such template"),
                                       {R"(<rect width="{w}"/>)", "'w' is not defined"},
                                       {R"(<emoji icon="no-such"/>)", "no usable emoji"},
                                       {R"(<rect on="9"/>)", "never show"},
                                       {R"(<rect keys="3; 2"/>)", "must go up"},
                                       {R"(<rect mask="m"/>)", "its mask"},
                                       {R"(<image/>)", "unknown element"}}) {
        try {
            compileSample("", QByteArray("\n") + body);
            ADD_FAILURE() << body;
        } catch (const tools::BuildError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("sample:2:"), HasSubstr(reason)));
        }
    }
}
