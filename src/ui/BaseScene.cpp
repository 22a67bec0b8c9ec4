#include "ui/BaseScene.h"

#include "platform/core/PerRun.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/display/Picture.h"
#include "ui/Global.h"
#include "ui/GuideManager.h"
#include "ui/Symbols.h"
#include "ui/widget/FocusRing.h"
#include "utils/sound/SoundPlayer.h"

namespace {

std::vector<BaseScene*> _sceneArray;
BaseScene* _mainScene = nullptr;

/// The last picture of a replaced scene, shown while its successor loads.
Ref<Picture> _startBg;

void hideSnapshot()
{
    if (_startBg) {
        _startBg->removeFromParent();
        _startBg->setImage({});
    }
}

void showSnapshotOf(const Node& scene)
{
    if (!_startBg || !Global::__uic)
        return;
    // At the screen's resolution, so that the picture stays as sharp as the scene was.
    const QSize size(qRound(Global::WIDTH * Global::__scaleX), qRound(Global::HEIGHT * Global::__scaleY));
    QImage picture = _startBg->image();
    if (picture.size() != size) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    scene.drawInto(picture, QTransform::fromScale(Global::__scaleX, Global::__scaleY));
    _startBg->setImage(picture);
    _startBg->setScale(1);
    if (!_startBg->parent())
        Global::__uic->addChild(_startBg);
}

Ref<Clip> makeCornerButton(const QString& symbol, const QString& name)
{
    auto button = makeSymbol(symbol);
    button->setName(name);
    button->stopAt(1);
    return button;
}

} // namespace

BaseScene::BaseScene(bool bMain) : BaseUI(Global::WIDTH, Global::HEIGHT)
{
    const auto hitArea = add<Node>();
    hitArea->graphics().fillRect(QRectF(0, 0, _width, _height), Qt::transparent);
    hitArea->setPointerMode(PointerMode::Part);

    takeKeys();
    _sceneArray.push_back(this);
    if (bMain)
        _mainScene = this;
}

BaseScene::~BaseScene()
{
    unlist();
}

bool BaseScene::startScene()
{
    setScale(Global::__scaleX, Global::__scaleY);
    const bool isStarted = popUpScene(Global::__uic.get());
    // A toast that a screen shows just before it opens another must not vanish beneath it.
    Global::raiseAlert();
    return isStarted;
}

bool BaseScene::popUpScene(Node* parent)
{
    const Turn turn;
    if (_state != State::Constructed || !parent || parent->isRetired() || !parent->addChild(ref()))
        return false;
    _state = State::Shown;
    _self = ref<BaseScene>();
    // By its type's name as the compiler gives it, so that a test can tell which screens it has seen.
    trace("scene", typeid(*this).name());
    load();
    return true;
}

bool BaseScene::startSceneAndFinish(BaseScene* oldScene, Node* parent)
{
    if (!oldScene)
        return false;
    const Turn turn;
    showSnapshotOf(*oldScene);
    oldScene->endScene(false);
    // Above any scene that the old one's listeners have opened.
    giveKeysBack();
    takeKeys();
    return parent ? popUpScene(parent) : startScene();
}

bool BaseScene::endPopUpScene(bool bHide)
{
    if (_state != State::Shown || !parent())
        return false;
    if (bHide)
        hideSnapshot();
    release(Farewell::Announced);
    return true;
}

void BaseScene::release(Farewell farewell)
{
    if (_state == State::Ended)
        return;
    const Turn turn;
    const bool wasShown = std::exchange(_state, State::Ended) == State::Shown;
    _farewell = farewell;
    unlist();
    // The scene's own callbacks fall silent first; the whole tree retires once the scenes within it have ended.
    Owner::retire(); // NOLINT(bugprone-parent-virtual-call)

    for (const auto& scene : listedScenes()) {
        if (contains(*scene))
            scene->release(Farewell::Silent);
    }
    if (wasShown)
        unload();
    // Whatever its unload does, a dialog that ends lets the rings beneath it show again.
    FocusRing::holdBack(ref(), false);

    retire();
    removeChildren();
    removeFromParent();
    _self.reset();
}

void BaseScene::takeKeys()
{
    _oldFunction = AppRoot::setKeyFunction(this);
}

/// The handlers form a chain, and a scene leaves it from wherever it stands: a later scene keeps the keys
/// and will give back what this one would have.
void BaseScene::giveKeysBack()
{
    if (AppRoot::_keyFunction == this)
        AppRoot::setKeyFunction(_oldFunction);
    for (BaseScene* scene : _sceneArray) {
        if (scene->_oldFunction == this)
            scene->_oldFunction = _oldFunction;
    }
    _oldFunction = nullptr;
}

void BaseScene::unlist()
{
    giveKeysBack();
    std::erase(_sceneArray, this);
    if (_mainScene == this)
        _mainScene = nullptr;
}

void BaseScene::keyHandle(const KeyEvent&)
{
    resetTishi();
}

void BaseScene::load()
{
    dispatch(CustomEvent::ENTER_SCENE);
}

void BaseScene::unload()
{
    SoundPlayer::stop();
    GuideManager::getManager().stop();
    if (_farewell == Farewell::Announced)
        dispatch(CustomEvent::EXIT_SCENE, {._info = _eventInfo});
}

void BaseScene::loadSwf(const QString& path)
{
    Movie::load(Device::get().installedFile(path), owned([this, path](const Ref<Clip>& root) {
                    _rootMC = root;
                    if (root) {
                        completeHandler();
                    } else {
                        trace("missing", path);
                        endScene();
                    }
                }));
}

void BaseScene::completeHandler()
{
    addUI(_rootMC);
}

Task BaseScene::onPointer(EventType<PointerEvent> type, std::function<void(const PointerEvent&)> handler)
{
    return listen(*this, type, [this, handler = std::move(handler)](const PointerEvent& e) {
        const Node* node = e.target;
        while (node && !dynamic_cast<const BaseScene*>(node))
            node = node->parent();
        if (node == this)
            handler(e);
    });
}

void BaseScene::showBtn(bool home, bool next, bool back)
{
    if (home) {
        if (!_homeBtn)
            _homeBtn = makeCornerButton("HomeBtn", "_homeBtn");
        addUI(_homeBtn);
    }
    if (next) {
        if (!_nextBtn)
            _nextBtn = makeCornerButton("NextBtn", "_nextBtn");
        addUI(_nextBtn, _width - _nextBtn->width(), CENTER);
    }
    if (back) {
        if (!_backBtn) {
            _backBtn = makeCornerButton("BackBtn", "_backBtn");
            listen(*_backBtn, Pointer::Click, [this] { backBtnClick(); });
        }
        addUI(_backBtn, _width - _backBtn->width());
    }
}

void BaseScene::backBtnClick()
{
    SoundPlayer::playEffect("select");
    Global::runKeyEvent(Key::Back);
}

void BaseScene::startTishi()
{
    _timer = every(1s, [this] {
        if (!_pause)
            tishiHandler(_timeCount++);
    });
}

void BaseScene::loadGlobal()
{
    _startBg = make<Picture>();
    // A run that is cut short must not leave its scenes keeping themselves alive.
    atEndOfRun([] {
        _startBg.reset();
        for (const auto& scene : listedScenes())
            scene->_self.reset();
    });
}

void BaseScene::unloadGlobal()
{
    hideSnapshot();
    _startBg.reset();
}

std::vector<Ref<BaseScene>> BaseScene::listedScenes()
{
    std::vector<Ref<BaseScene>> scenes;
    for (BaseScene* scene : _sceneArray) {
        if (auto alive = scene->weak_from_this().lock())
            scenes.push_back(std::static_pointer_cast<BaseScene>(std::move(alive)));
    }
    return scenes;
}

void BaseScene::gotoHome()
{
    const Turn turn;
    // A scene that is off the display is released in its turn too, or a later one would put it back.
    for (const auto& scene : listedScenes()) {
        if (scene.get() != _mainScene && !scene->endScene())
            scene->release(Farewell::Silent);
    }
    // Whatever their listeners have opened meanwhile.
    for (const auto& scene : listedScenes()) {
        if (scene.get() != _mainScene)
            scene->release(Farewell::Silent);
    }
    addMainScene();
}

void BaseScene::pauseSceneAll()
{
    for (const auto& scene : listedScenes()) {
        if (scene->_state == State::Shown)
            scene->pause();
    }
}

void BaseScene::resumeSceneAll()
{
    for (const auto& scene : listedScenes()) {
        if (scene->_state == State::Shown)
            scene->resume();
    }
}

int BaseScene::getSceneTotals()
{
    return static_cast<int>(_sceneArray.size());
}

BaseScene* BaseScene::mainScene()
{
    return _mainScene;
}

bool BaseScene::removeMainScene()
{
    if (!_mainScene || !_mainScene->parent())
        return false;
    _mainScene->removeFromParent();
    return true;
}

void BaseScene::addMainScene()
{
    if (_mainScene)
        _mainScene->returnToDisplay();
}

bool BaseScene::isPking()
{
    return std::ranges::any_of(listedScenes(), [](const auto& scene) { return scene->role() == Role::Match; });
}

void BaseScene::removeBiyibiScene()
{
    for (const auto& scene : listedScenes()) {
        if (scene->role() == Role::MatchLobby)
            scene->removeFromParent();
    }
}

void BaseScene::addBiyibiScene()
{
    for (const auto& scene : listedScenes()) {
        if (scene->role() == Role::MatchLobby)
            scene->returnToDisplay();
    }
}

/// On top, except that a later scene which is still up stays above it: it has the keys and must be seen.
void BaseScene::returnToDisplay()
{
    if (parent() || _state != State::Shown || !Global::__uic)
        return;
    int index = static_cast<int>(Global::__uic->children().size());
    for (auto later = std::ranges::find(_sceneArray, this); later != _sceneArray.end(); ++later) {
        if ((*later)->parent() == Global::__uic.get())
            index = std::min(index, Global::__uic->indexOf(**later));
    }
    setScale(Global::__scaleX, Global::__scaleY); // The window may have been resized meanwhile.
    Global::__uic->insertChild(ref(), index);
}
