/*
 * Turns changed notices into numbered picture jobs, fetches them one at a time and saves each
 * answer as a file. The job number alone carries the state: it yields the address, the file name
 * and the kind of picture. Each Fetch needs a matching TakeAnswer with the same job, because the
 * first turns the HTTP error check off and the second turns it on again.
 */
#include "NoticePictures.h"

#include <cstdio>
#include <cstring>

#include "ScopedDelete.h"
#include "ZKHttpHelper.h"
#include "ZKMessagePack.h"
#include "stage/FileUtils.h"
#include "stage/Image.h"
#include "stage/Log.h"
#include "stage/Settings.h"

namespace {

bool IsMain(int job) {
    return job >= NoticePictures::kMainJob && job < 2 * NoticePictures::kMainJob;
}

}  // namespace

std::string NoticePictures::KeyOf(int position) {
    char key[32];
    std::snprintf(key, sizeof key, "Notice_%02d", position);
    return key;
}

// The key follows the position, not the notice, so a notice that moves to a place with another
// stored time is queued again. If notices 0 and 1 both changed, the list becomes 0, 1000, 1, 1001
// and 1001 is fetched first.
void NoticePictures::QueueChanged(const std::vector<tagNoticeInfo>& notices, std::vector<int>& jobs) {
    stage::Settings& settings = stage::Settings::shared();
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const tagNoticeInfo& n = notices[i];
        const std::string key = KeyOf(static_cast<int>(i));
        const double stored = settings.getDouble(key, 0);
        // A registration time of 0 never matches, so such a notice is queued on every call.
        if (stored != 0 && stored == static_cast<double>(n.reg_Time)) continue;
        jobs.push_back(static_cast<int>(i));
        if (std::strcmp(n.link_url, "TOTO") != 0 && std::strcmp(n.link_url, "CONTRACT") != 0)
            jobs.push_back(kMainJob + static_cast<int>(i));
        settings.setDouble(key, static_cast<double>(n.reg_Time));
    }
    settings.flush();
}

std::string NoticePictures::AddressOf(int job, const std::vector<tagNoticeInfo>& notices) {
    const std::size_t at = static_cast<std::size_t>(job % kMainJob);
    // The sign needs its own test: -1000 % 1000 is 0, which would pass as the first notice.
    if (job < 0 || at >= notices.size()) return {};
    return IsMain(job) ? notices[at].link_url : notices[at].img_url;
}

std::string NoticePictures::FileOf(int job) {
    char name[48];
    std::snprintf(name, sizeof name, IsMain(job) ? "Notice_Main_%02d.png" : "Notice_%02d.png", job % kMainJob);
    return name;
}

bool NoticePictures::SaveAnswer(int job, const ZKMessagePack& answer) {
    if (answer.body.empty() || answer.body.find("410 - Gone") != std::string::npos || !answer.succeed) return true;
    stage::Image image;
    // Decoding comes before the path is touched, so a garbled answer leaves an earlier picture in
    // place.
    if (!image.initWithData(reinterpret_cast<const std::uint8_t*>(answer.body.data()), answer.body.size())) {
        stage::log("notice picture %d does not decode", job);
        return true;
    }
    const std::string path = stage::FileUtils::shared().writablePath() + FileOf(job);
    if (!image.save(path, false)) {
        stage::log("notice picture %d could not be saved", job);
        return true;
    }
    return false;
}

void NoticePictures::Fetch(std::vector<int>& jobs, int& job, const std::vector<tagNoticeInfo>& notices,
                           http_callfunc* done) {
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    http->setErrorCheck(false);
    job = jobs.back();
    jobs.pop_back();
    http->runHttpRequestOtherServer(AddressOf(job, notices), "", done, ZKHttpHelper::kGet);
}

bool NoticePictures::TakeAnswer(int job, void* answer) {
    ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(answer));
    // The null test comes first, so SaveAnswer never gets a missing pack.
    const bool failed = !pack.get() || SaveAnswer(job, *pack);
    ZKHttpHelper* http = ZKHttpHelper::sharedZKHttpHelper();
    if (failed) http->cancelAllRequest();
    http->setErrorCheck(true);
    return failed;
}
