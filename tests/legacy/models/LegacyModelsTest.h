#pragma once

#include "engine/scene/SceneObject.h"
#include "legacy/core/Initializer.h"
#include "legacy/core/Ticker.h"
#include "legacy/core/UserDataFiles.h"
#include "legacy/core/UserDataService.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "support/EngineTest.h"

#include <functional>

namespace Content::Scripts::DataModels::Testing {

/// Saves the tree as the real service does, after telling the test what it is about to write.
class RecordingSaves final : public IUserDataService {
public:
    RecordingSaves(Initializer& root, std::function<void()> onSave) : root(&root), onSave(std::move(onSave)) {}

    void SaveUserData() override
    {
        ++count;
        if (onSave)
            onSave();
        UserDataFiles::Save(*root->gameDataProvider->Root());
    }

    int count = 0;

private:
    Engine::Ref<Initializer> root;
    std::function<void()> onSave;
};

/// A scene holding the older root with the small test configuration of assets/legacy/test, over a test base of the
/// engine's.
template <class TestBase = ::Testing::EngineTest>
class LegacyModelsTestOn : public TestBase {
protected:
    /// The configurations given come before those of the folder, so that each stands in for the folder's own.
    Initializer& StartRoot(const std::vector<std::shared_ptr<const Data::Scripts::ConfigAsset>>& overrides = {})
    {
        // As every start of the program does: the frame tick that time-driven values follow.
        Utils::Ticker::CreateTicker();
        auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
        auto& root = object.Add<Initializer>();
        root.configs = overrides;
        for (auto& config : Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test"))
            root.configs.push_back(std::move(config));
        object.SetActive(true);
        rootObject = &object;
        return root;
    }
    void EndRoot()
    {
        rootObject->DestroyNow();
        this->Step();
    }
    void RestartRoot(const std::vector<std::shared_ptr<const Data::Scripts::ConfigAsset>>& overrides = {})
    {
        EndRoot();
        StartRoot(overrides);
    }
    /// Counts the saves from now on, calling back before each.
    RecordingSaves& RecordSaves(std::function<void()> onSave = {})
    {
        auto recorder = std::make_shared<RecordingSaves>(rootObject->Get<Initializer>(), std::move(onSave));
        Utils::Service<IUserDataService>::Set(recorder);
        return *recorder;
    }
    GameData& Data() const { return *Utils::Service<GameData>::Get(); }
    template <class T>
    T& Model() const
    {
        return Utils::Service<T>::Require();
    }

    Engine::Ref<Engine::SceneObject> rootObject;
};

class LegacyModelsTest : public LegacyModelsTestOn<> {};

} // namespace Content::Scripts::DataModels::Testing
