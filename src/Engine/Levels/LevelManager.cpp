/*
 * Replaces the contents of the current level, from a file at the next ProcessLevelChange or at
 * once from given data. ReloadCurrentLevel checks the file and then goes through
 * RequestLevelChange, which fills the pending fields that ProcessLevelChange uses up. Both ways of
 * replacing keep one order: free, forget contacts and subscriptions, initialise, load, run the
 * hook. The Level object itself is reused, so mCurrentLevel stays valid across changes.
 */
#include "Engine/Levels/LevelManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ScreenNotes.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/JsonCheck.h"
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Levels/LevelTextures.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Platform/MessageBox.h"

bool gLevelJustChanged = false;

// mLevels owns the level and the returned pointer only borrows it. Adding under a key already in
// use destroys the level stored there, so older pointers to that one must not be used again.
Level* LevelManager::AddLevel(const std::string& key, std::unique_ptr<Level> level)
{
    std::unique_ptr<Level>& stored = mLevels[key];
    stored = std::move(level);
    mCurrentLevel = stored.get();
    return mCurrentLevel;
}

void LevelManager::RequestLevelChange(const std::string& fileName, const std::string& directory)
{
    mPending = true;
    mNextName = fileName;
    mNextDirectory = directory;
}

bool LevelManager::ReloadCurrentLevel()
{
    // The directory is filled in by ProcessLevelChange, so before the first change there is no
    // file to read again.
    if (!mCurrentLevel || mCurrentDirectory.empty())
        return false;
    // Freeing the level first would leave the part of the file before the mistake.
    const JsonProblem problem = CheckJsonFile(mCurrentLevel->mName, mCurrentDirectory);
    if (problem.mFound)
    {
        const std::string text = "Level not reloaded: " + problem.Describe();
        LogMessage(text);
        ShowScreenNote(ScreenNoteKind::Error, text, 0.0);
        return false;
    }
    RequestLevelChange(mCurrentLevel->mName, mCurrentDirectory);
    return true;
}

void LevelManager::RebuildCurrentLevel(Json::Value root)
{
    if (!mCurrentLevel)
        return;
    // The old name and directory go to Load although the data comes from root, so mName and the
    // path in reported problems stay the same.
    const std::string name = mCurrentLevel->mName;
    const std::string directory = mCurrentDirectory;
    mCurrentLevel->Free();
    CollisionSystem::Instance().ClearPreviousContacts();
    EventDispatcher::Instance().ClearAll();
    mCurrentLevel->Initialize();
    // Set right before Load, because the next LoadObjects takes these contents, whichever level it
    // was called for.
    SetNextLevelContents(std::move(root));
    mCurrentLevel->Load(name, directory);
    RunLevelLoadedHook(LevelLoad::Rebuild);
}

void LevelManager::ProcessLevelChange()
{
    // The flag raised by a change is lowered by the next call that finds nothing pending. With
    // changes in two frames running it stays true through both.
    if (!mPending)
        gLevelJustChanged = false;
    else if (mCurrentLevel)
    {
        ClearScreenNotes(ScreenNoteKind::Error);
        // Decoding starts now and runs while the old level is freed and the new one parsed.
        if (!gLegacyLoading)
            PrefetchTextures(TexturesNamedByLevel(mNextDirectory + mNextName));
        mCurrentLevel->Free();
        // Compared before Load, which overwrites mName. A reload finds the names equal and skips
        // Unload.
        if (mCurrentLevel->mName != mNextName)
            mCurrentLevel->Unload();
        CollisionSystem::Instance().ClearPreviousContacts();
        // The dispatcher holds raw pointers, so the old level's subscriptions must go before new
        // objects subscribe; clearing after Load would drop the new ones.
        EventDispatcher::Instance().ClearAll();
        mCurrentLevel->Initialize();
        GraphicsSystem::Instance().ShowBlackFrame();
        // Copies: a request made during the load rewrites the pending names.
        const std::string name = mNextName;
        const std::string directory = mNextDirectory;
        {
            // A level full of one mistake asks for one click, not one per object.
            MessageBoxBatch boxes;
            mCurrentLevel->Load(name, directory);
        }
        FinishTexturePrefetch();
        mCurrentDirectory = directory;
        RunLevelLoadedHook(LevelLoad::Change);
        gLevelJustChanged = true;
    }
    // Also reached when there is no current level, so a request made then is dropped and does not
    // wait for one.
    mPending = false;
    mNextName = kNoLevelRequested;
    mNextDirectory = "Data/Levels/";
}
