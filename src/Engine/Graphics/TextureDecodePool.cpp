/*
 * Runs DecodeImageFile for a batch of paths on worker threads and hands the results back. Each
 * entry moves from waiting to decoding to done, and to taken once its image is given out; mMutex
 * guards those states and the queue, and mChanged announces changes. Workers claim entries through
 * mNext, while Take and TakeNextDecoded may claim a waiting one on the calling thread. Start opens
 * a batch and Finish closes it, joining the workers.
 */
#include "Engine/Graphics/TextureDecodePool.h"

#include <algorithm>
#include <filesystem>

namespace Graphics
{
TextureDecodePool::~TextureDecodePool() { Finish(); }

int TextureDecodePool::DefaultWorkers()
{
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns the resulting
    // -1 into 1 worker. Eight cores give 4.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

void TextureDecodePool::Start(std::vector<std::string> paths, int workers)
{
    Finish();
    // Largest first: the big backdrops set how long the batch takes.
    std::vector<std::pair<std::uintmax_t, std::string>> sized;
    for (std::string& path : paths)
    {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        // A file whose size cannot be read counts as 0 and sorts last, but still gets decoded so
        // that its outcome is recorded.
        sized.emplace_back(error ? 0 : size, std::move(path));
    }
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Must be set before the Add calls below, which turn paths away while no batch is open.
        mOpen = true;
        mClosing = false;
        mNext = 0;
    }
    for (auto& [size, path] : sized)
        Add(path);
    for (int i = 0; i < std::max(workers, 1); ++i)
        mWorkers.emplace_back([this] { Work(); });
}

bool TextureDecodePool::Add(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mOpen || mIndex.count(path))
            return false;
        // Entries are allocated one by one so their addresses survive the vector growing: mIndex
        // points at them, and Decode holds a reference while unlocked.
        mEntries.push_back(std::make_unique<Entry>());
        mEntries.back()->mPath = path;
        mIndex[path] = mEntries.back().get();
    }
    mChanged.notify_all();
    return true;
}

void TextureDecodePool::Decode(Entry& entry, std::unique_lock<std::mutex>& lock)
{
    // Set before the lock is released, so no other thread picks the same entry during the slow
    // decode.
    entry.mState = State::kDecoding;
    lock.unlock();
    DecodedImage image = DecodeImageFile(entry.mPath.c_str());
    lock.lock();
    entry.mImage = std::move(image);
    entry.mState = State::kDone;
    mChanged.notify_all();
}

void TextureDecodePool::Work()
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (true)
    {
        mChanged.wait(lock, [this] { return mClosing || mNext < mEntries.size(); });
        // Closing alone does not end a worker; it leaves only once the queue has been walked to
        // its end.
        if (mNext >= mEntries.size())
            return;
        Entry& entry = *mEntries[mNext++];
        // Take or TakeNextDecoded may have claimed this entry already, since neither advances
        // mNext.
        if (entry.mState == State::kWaiting)
            Decode(entry, lock);
    }
}

bool TextureDecodePool::Take(const std::string& path, DecodedImage& image)
{
    std::unique_lock<std::mutex> lock(mMutex);
    auto found = mIndex.find(path);
    if (found == mIndex.end())
        return false;
    Entry& entry = *found->second;
    if (entry.mState == State::kWaiting)
        Decode(entry, lock);
    // Returns at once if the decode ran just above; otherwise a worker has the entry and signals
    // when it is done.
    mChanged.wait(lock, [&entry] { return entry.mState == State::kDone || entry.mState == State::kTaken; });
    if (entry.mState == State::kTaken)
        return false;
    entry.mState = State::kTaken;
    image = std::move(entry.mImage);
    return true;
}

bool TextureDecodePool::TakeNextDecoded(std::string& path, DecodedImage& image)
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (true)
    {
        bool left = false;
        for (auto& entry : mEntries)
        {
            if (entry->mState == State::kDone)
            {
                entry->mState = State::kTaken;
                path = entry->mPath;
                image = std::move(entry->mImage);
                return true;
            }
            left = left || entry->mState != State::kTaken;
        }
        if (!left)
            return false;
        // Nobody else claims work on the main thread's behalf: decode the next waiting file here.
        for (auto& entry : mEntries)
            if (entry->mState == State::kWaiting)
            {
                Decode(*entry, lock);
                break;
            }
        // After a decode on this thread an entry is already done, so this passes straight through.
        // It blocks only when the remaining files are all in the hands of workers.
        mChanged.wait(lock, [this] {
            return std::any_of(mEntries.begin(), mEntries.end(), [](const auto& e) { return e->mState == State::kDone; }) ||
                   std::all_of(mEntries.begin(), mEntries.end(), [](const auto& e) { return e->mState == State::kTaken; });
        });
    }
}

std::vector<std::pair<std::string, DecodedImage>> TextureDecodePool::Finish()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mClosing = true;
    }
    mChanged.notify_all();
    // Joined without holding mMutex, because the workers need it to store their last images and to
    // leave.
    for (std::thread& worker : mWorkers)
        worker.join();
    mWorkers.clear();
    std::vector<std::pair<std::string, DecodedImage>> left;
    std::lock_guard<std::mutex> lock(mMutex);
    // Workers drain the queue before they leave, so every entry is decoded or taken.
    for (auto& entry : mEntries)
        if (entry->mState == State::kDone)
            left.emplace_back(entry->mPath, std::move(entry->mImage));
    mEntries.clear();
    mIndex.clear();
    mNext = 0;
    mOpen = false;
    return left;
}
}
