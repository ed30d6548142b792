// Adding many pictures to one sheet.
#include <fstream>

#include "workload.h"

namespace bench {
namespace {

const Workload kPictures("pictures", [](DavoVodu& report, const Job& job) {
    const std::string picture = job.output + ".png";
    // The stream is a temporary that closes at the end of this statement, so the 1000 bytes are
    // written out before the loop hands the path to AddImage.
    std::ofstream(picture) << std::string(1000, 'x');
    Create(report, job);
    for (int row = 0; row < job.size; ++row)
        report.Pos(1, row).AddImage(picture, 0, 0, -1, -1, 16, 16, {}, 0);
    int count = 0, first = 0;
    report.GetShapeCnt(count, first);
    Expect(count == job.size, "the number of pictures");
    Save(report);
});

}  // namespace
}  // namespace bench
