// drov-lessons           builds the courses, the dictionary's databases and the server's files about them
// drov-lessons FOLDER    draws a contact sheet of each course into that folder

#include "common/Tool.h"
#include "lessons/CourseCheck.h"
#include "lessons/CourseFiles.h"
#include "lessons/Site.h"
#include "lessons/StrokeDatabase.h"

#include <QStringEncoder>

using namespace tools;

namespace {

/// The app reads this one file in GB2312.
void writeChannel()
{
    const QString xml = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n" + readFile(sourcePath("content/channel.xml"));
    writeFile(outputPath("data/channel.xml"), QStringEncoder("GB2312").encode(xml));
}

void buildAll(const Curriculum& curriculum, const Illustrator& illustrator)
{
    const Dictionary dictionary(curriculum);
    checkCourses(curriculum, dictionary);
    checkSpokenTexts(spokenTexts(), dictionary);
    checkPictures(curriculum, illustrator);
    writeFile(outputPath("data/strokes.db"), strokeDatabase(dictionary));
    writeCourseFiles(curriculum, dictionary, illustrator);
    writeSite(curriculum, illustrator);
    writeChannel();
}

void drawContactSheets(const Curriculum& curriculum, const Illustrator& illustrator, const QString& folder)
{
    for (const Course& course : curriculum.courses())
        writeFile(QString("%1/course-%2.png").arg(folder).arg(course.id), illustrator.contactSheet(course.cards));
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, [](const QStringList& arguments) {
        const Curriculum curriculum = Curriculum::load();
        const Illustrator illustrator;
        if (arguments.isEmpty())
            buildAll(curriculum, illustrator);
        else
            drawContactSheets(curriculum, illustrator, arguments.first());
    });
}
