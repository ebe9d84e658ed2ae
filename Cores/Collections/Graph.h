#pragma once
// A glue graph: its members sit in nodes linked to the glued node on each side.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "Cores/Collections/IGraph.h"
#include "Cores/Recordables/RecordableObject.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Collections {

template <typename TFragment>
class Graph : public Recordables::RecordableObject,
              public virtual IGraphOf<TFragment>,
              public std::enable_shared_from_this<Graph<TFragment>> {
public:
    CORES_SUBJECT_USING(Recordables::RecordableObject);

    class OLNode final : public Recordables::RecordableObject {
    public:
        explicit OLNode(TFragment* content_) : content(content_) {}

        Int2 Pos() const { return content->Pos(); }
        bool CanGlue(const OLNode& other) const { return content->CanGlue(other.content); }
        void TryGlue(OLNode& other) {
            if (CanGlue(other)) Glue(other);
        }
        // Linked both ways with both glue flags set: a Glue would only write what is there.
        bool IsGlued(Int2 d, OLNode& other) {
            auto flag = [](const TFragment* fragment, Int2 side) {
                auto glues = fragment->Glues();
                bool* set = glues.Side(side);
                return set && *set;
            };
            return Link(d, other) == &other && other.Link(-d, *this) == this && flag(content, d) && flag(other.content, -d);
        }
        void Glue(OLNode& other) {
            Int2 d = other.Pos() - Pos();
            Link(d, other) = &other;
            other.Link(-d, *this) = this;
            content->Glued(d, other.content);
            other.content->Glued(-d, content);
        }
        void Deglue(OLNode& other) {
            Int2 d = other.Pos() - Pos();
            Link(d, other) = nullptr;
            other.Link(-d, *this) = nullptr;
            content->Deglued(d, other.content);
            other.content->Deglued(-d, content);
        }

        void GetNestingRecordables(const Recordables::NestingVisitor& visit) override { visit(content); }
        std::shared_ptr<Recordables::IRecordable> Backup() const override {
            return std::make_shared<OLNode>(content);
        }
        void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override {
            RecordableObject::Change(source, target);
            auto& from = As<OLNode>(source);
            auto& to = As<OLNode>(target);
            to.up = from.up;
            to.down = from.down;
            to.left = from.left;
            to.right = from.right;
        }
        std::string ToString() const { return "content: " + content->ToString(); }

    protected:
        bool IsUnchangedSince(Recordables::IRecordable& snapshot) override {
            auto& other = As<OLNode>(snapshot);
            return up == other.up && down == other.down && left == other.left && right == other.right;
        }

    public:

        TFragment* content;  // not owned: the layer owns the pieces
        OLNode* up = nullptr;  // glued neighbours, not owned
        OLNode* down = nullptr;
        OLNode* left = nullptr;
        OLNode* right = nullptr;

    private:
        OLNode*& Link(Int2 d, const OLNode&) {
            if (d == Int2{0, 1}) return up;
            if (d == Int2{0, -1}) return down;
            if (d == Int2{-1, 0}) return left;
            if (d == Int2{1, 0}) return right;
            throw TovikCores::Tools::InvalidOperationError();
        }
    };

    void GetNestingRecordables(const Recordables::NestingVisitor& visit) override {
        auto nodes = mNodes;
        for (auto& node : nodes) visit(node.get());
    }
    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override {
        if (typeid(source) != typeid(target) || typeid(target) != typeid(*this))
            throw TovikCores::Tools::InvalidDataError();
        RecordableObject::Change(source, target);
        As<Graph>(target).mNodes = As<Graph>(source).mNodes;
    }

    void Join(TFragment* fragment) override { JoinAll({&fragment, 1}); }

    // Joins the fragments in order, as a Join of each would.
    void JoinAll(std::span<TFragment* const> fragments) {
        std::vector<std::shared_ptr<OLNode>> nodes;
        nodes.reserve(fragments.size());
        for (auto* fragment : fragments) nodes.push_back(std::make_shared<OLNode>(fragment));
        Adopt(std::move(nodes));
    }

    void Separate(TFragment* fragment) override {
        auto self = this->shared_from_this();
        auto it = FindIt(fragment);
        if (it == mNodes.end()) throw TovikCores::Tools::InvalidOperationError("mPlibSets has not plib.");
        // The fragment takes a graph of its own at each call and keeps the second.
        fragment->Separated(this);
        mNodes.erase(FindIt(fragment));
        fragment->Separated(this);
    }

    // Glues every two members that can glue. Only orthogonal neighbours can (gluing any other pair
    // is refused), and gluing twice changes nothing, so with the members sorted by cell, row by row,
    // each pair is met once: a member meets the ones on the cell to its right, next in the order, and
    // on the cell above it, found by a second walk through the order.
    void Merge() override {
        // Most groups are small enough to sort on the stack.
        std::array<std::pair<Int2, OLNode*>, 8> few;
        std::vector<std::pair<Int2, OLNode*>> many(mNodes.size() > few.size() ? mNodes.size() : 0);
        std::span<std::pair<Int2, OLNode*>> byPos = many.empty() ? std::span(few).first(mNodes.size()) : std::span(many);
        for (std::size_t i = 0; i < mNodes.size(); ++i) byPos[i] = {mNodes[i]->Pos(), mNodes[i].get()};
        auto before = [](Int2 a, Int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::sort(byPos.begin(), byPos.end(), [&](auto& a, auto& b) { return before(a.first, b.first); });
        // Each side asks its own glue rule, as a scan from each member of the pair would.
        auto meet = [](OLNode& a, OLNode& b, Int2 d) {
            if (!a.IsGlued(d, b) && a.CanGlue(b)) a.Glue(b);
            if (!b.IsGlued(-d, a) && b.CanGlue(a)) b.Glue(a);
        };
        std::size_t n = byPos.size();
        std::size_t above = 0;
        for (std::size_t i = 0; i < n; ++i) {
            auto [pos, a] = byPos[i];
            std::size_t next = i + 1;
            while (next < n && byPos[next].first == pos) ++next;
            for (std::size_t j = next; j < n && byPos[j].first == pos + Int2{1, 0}; ++j) meet(*a, *byPos[j].second, {1, 0});
            while (above < n && before(byPos[above].first, pos + Int2{0, 1})) ++above;
            for (std::size_t j = above; j < n && byPos[j].first == pos + Int2{0, 1}; ++j) meet(*a, *byPos[j].second, {0, 1});
        }
    }

    void Slit(Int2 pos1, Int2 pos2) override {
        Int2 d = pos2 - pos1;
        if (std::abs(d.x) + std::abs(d.y) != 1) throw TovikCores::Tools::InvalidOperationError("Not near poses.");
        OLNode* a = FindAt(pos1);
        OLNode* b = FindAt(pos2);
        if (!a || !b) throw TovikCores::Tools::InvalidOperationError();
        a->Deglue(*b);
    }

    std::vector<std::shared_ptr<IGraph>> Split() override {
        auto self = this->shared_from_this();
        // Each part filled depth first from its first node, through the links up, down, left, right.
        std::unordered_set<const OLNode*> remaining;
        for (auto& node : mNodes) remaining.insert(node.get());
        std::vector<std::vector<TFragment*>> parts;
        std::vector<OLNode*> stack;
        for (auto& node : mNodes) {
            if (!remaining.count(node.get())) continue;
            parts.emplace_back();
            stack.push_back(node.get());
            while (!stack.empty()) {
                OLNode* next = stack.back();
                stack.pop_back();
                if (!remaining.erase(next)) continue;
                parts.back().push_back(next->content);
                for (OLNode* linked : {next->right, next->left, next->down, next->up})
                    if (linked) stack.push_back(linked);
            }
        }
        if (parts.size() < 2) return {};

        // The parts that leave keep their nodes: the first one's stands in for the node of the graph
        // that its fragment takes when it is separated.
        std::unordered_set<const TFragment*> kept(parts[0].begin(), parts[0].end());
        std::vector<TFragment*> leaving;
        std::unordered_map<const TFragment*, std::shared_ptr<OLNode>> nodes;
        for (auto& node : mNodes) {
            if (kept.count(node->content)) continue;
            leaving.push_back(node->content);
            nodes[node->content] = node;
        }
        SeparateAll(leaving);

        std::vector<std::shared_ptr<IGraph>> result;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            auto graph = parts[i][0]->GraphBase()->SharedGraph();
            auto& typed = dynamic_cast<Graph&>(*graph);
            typed.mNodes[0] = Unlinked(nodes[parts[i][0]]);
            std::vector<std::shared_ptr<OLNode>> rest;
            for (std::size_t k = 1; k < parts[i].size(); ++k) rest.push_back(nodes[parts[i][k]]);
            typed.Adopt(std::move(rest));
            result.push_back(std::move(graph));
        }
        return result;
    }

    // The members of other join with the nodes they had there.
    void Annex(IGraph* other) override {
        auto self = this->shared_from_this();
        auto keepOther = other->SharedGraph();
        auto* graph = dynamic_cast<Graph*>(other);
        if (!graph) throw TovikCores::Tools::InvalidCastError();
        auto nodes = graph->mNodes;
        other->Dissolve();
        Adopt(std::move(nodes));
        mSubjectDelegate.NotifyObserver([&](GraphUpdater& updater) { updater.OnAnnex(other); });
    }

    void Dissolve() override {
        auto self = this->shared_from_this();
        std::vector<TFragment*> fragments;
        for (auto& node : mNodes) fragments.push_back(node->content);
        SeparateAll(fragments);
        mSubjectDelegate.NotifyObserver([](GraphUpdater& updater) { updater.OnDissolve(); });
    }

    bool CanAnnex(const IGraphOf<TFragment>* other) const override {
        for (auto& a : mNodes)
            for (std::size_t i = 0; i < other->Count(); ++i)
                if (a->content->CanGlue(other->At(i))) return true;
        return false;
    }
    bool IsNeighbor(const IGraph* other) const override { return CanAnnex(&Typed(*other)); }

    IFragment* GetFragmentNeighbor(const IFragment* fragment, Int2 direction) const override {
        const OLNode* node = nullptr;
        for (auto& n : mNodes)
            if (static_cast<const IFragment*>(n->content) == fragment) node = n.get();
        if (!node) throw TovikCores::Tools::InvalidDataError("fragment not in graph.");
        const OLNode* found = nullptr;
        if (direction == Int2{0, 1}) found = node->up;
        else if (direction == Int2{0, -1}) found = node->down;
        else if (direction == Int2{-1, 0}) found = node->left;
        else if (direction == Int2{1, 0}) found = node->right;
        else if (direction == Int2{1, 1}) found = node->up ? node->up->right : nullptr;
        else if (direction == Int2{1, -1}) found = node->down ? node->down->right : nullptr;
        else if (direction == Int2{-1, -1}) found = node->down ? node->down->left : nullptr;
        else if (direction == Int2{-1, 1}) found = node->up ? node->up->left : nullptr;
        else throw TovikCores::Tools::InvalidDataError("Invalid direction");
        if (!found) return nullptr;
        return found->content;
    }

    std::vector<IFragment*> Fragments() const override {
        std::vector<IFragment*> result;
        for (auto& node : mNodes) result.push_back(node->content);
        return result;
    }
    std::size_t Count() const override { return mNodes.size(); }
    TFragment* At(std::size_t i) const override { return mNodes[i]->content; }
    std::shared_ptr<IGraph> SharedGraph() override { return this->shared_from_this(); }

    // The nodes in set order.
    const std::vector<std::shared_ptr<OLNode>>& Nodes() const { return mNodes; }

    std::string ToString() const {
        std::string text = "mNodes: ";
        for (std::size_t i = 0; i < mNodes.size(); ++i) {
            if (i) text += ", ";
            text += mNodes[i]->content->ToString();
        }
        return text;
    }

    void AddObserver(Observers::IObserver<GraphUpdater>* observer) override { AddGraphObserver(observer); }
    void RemoveObserver(Observers::IObserver<GraphUpdater>* observer) override { RemoveGraphObserver(observer); }
    void NotifyObserver(const std::function<void(GraphUpdater&)>& action) override {
        mSubjectDelegate.NotifyObserver(action);
    }

protected:
    bool IsUnchangedSince(Recordables::IRecordable& snapshot) override { return mNodes == As<Graph>(snapshot).mNodes; }
    explicit Graph(TFragment* fragment) { mNodes.push_back(std::make_shared<OLNode>(fragment)); }
    // A snapshot starts without nodes; Change fills them.
    Graph(const Graph& source)
        : Recordables::IRecordable(), IGraph(), IGraphOf<TFragment>(), RecordableObject(source),
          std::enable_shared_from_this<Graph>() {}

    void AddGraphObserver(Observers::IObserverBase* observer) {
        AddRecordableObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveGraphObserver(Observers::IObserverBase* observer) {
        RemoveRecordableObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }

private:
    // The nodes of a graph followed by those about to join it, by fragment and by cell, in tables
    // open addressed by hash; node i is a member once the nodes before it are.
    class Members {
    public:
        Members(const std::vector<std::shared_ptr<OLNode>>& nodes, const std::vector<std::shared_ptr<OLNode>>& joining) {
            std::size_t count = nodes.size() + joining.size();
            std::size_t slots = 16;
            while (slots < 2 * count) slots *= 2;
            mMask = slots - 1;
            mByCell.assign(slots, kNone);
            mByFragment.assign(slots, kNone);
            mNodes.reserve(count);
            mCells.reserve(count);
            mNextOnCell.assign(count, kNone);
            mLastOnCell.assign(count, kNone);
            for (auto* list : {&nodes, &joining})
                for (auto& node : *list) Add(node.get());
        }
        // Whether fragment is in one of the first count nodes.
        bool Has(const TFragment* fragment, std::size_t count) const {
            std::uint32_t i = mByFragment[Find(mByFragment, Hash(std::uintptr_t(fragment)), [&](std::uint32_t n) {
                return mNodes[n]->content == fragment;
            })];
            return i != kNone && i < count;
        }
        // The nodes on a cell among the first count, in set order.
        template <typename F> void ForEachAt(Int2 pos, std::size_t count, F&& visit) const {
            std::uint32_t i = mByCell[Find(mByCell, Hash(Key(pos)), [&](std::uint32_t n) { return mCells[n] == pos; })];
            for (; i != kNone && i < count; i = mNextOnCell[i]) visit(*mNodes[i]);
        }

    private:
        static constexpr std::uint32_t kNone = std::uint32_t(-1);
        static std::uint64_t Key(Int2 p) { return std::uint64_t(std::uint32_t(p.x)) << 32 | std::uint32_t(p.y); }
        // The upper half of the product: a cell's x, the key's upper half, reaches only the product's
        // upper bits, so a hash of lower bits puts every cell of a row in one run of slots.
        static std::uint64_t Hash(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15ull) >> 32; }
        // The slot of the entry that same accepts, or the empty slot where it would go.
        template <typename Same> std::size_t Find(const std::vector<std::uint32_t>& table, std::uint64_t hash, Same&& same) const {
            std::size_t slot = hash & mMask;
            while (table[slot] != kNone && !same(table[slot])) slot = (slot + 1) & mMask;
            return slot;
        }
        void Add(OLNode* node) {
            auto i = std::uint32_t(mNodes.size());
            mNodes.push_back(node);
            Int2 pos = node->Pos();
            mCells.push_back(pos);
            std::size_t cell = Find(mByCell, Hash(Key(pos)), [&](std::uint32_t n) { return mCells[n] == pos; });
            if (mByCell[cell] == kNone) {
                mByCell[cell] = i;
            } else {
                mNextOnCell[mLastOnCell[mByCell[cell]]] = i;
            }
            mLastOnCell[mByCell[cell]] = i;
            std::size_t fragment = Find(mByFragment, Hash(std::uintptr_t(node->content)),
                                        [&](std::uint32_t n) { return mNodes[n]->content == node->content; });
            if (mByFragment[fragment] == kNone) mByFragment[fragment] = i;
        }

        std::size_t mMask;
        std::vector<OLNode*> mNodes;
        std::vector<Int2> mCells;                // each node's cell, kept so a probe asks no piece
        std::vector<std::uint32_t> mByCell;      // the first node on each cell
        std::vector<std::uint32_t> mByFragment;  // the first node of each fragment
        std::vector<std::uint32_t> mNextOnCell;  // the next node on the same cell
        std::vector<std::uint32_t> mLastOnCell;  // for the first node on a cell, the last one there
    };

    // Joins the fragments of the nodes in order, as a Join of each would, each in the node given,
    // whose links are cleared first.
    void Adopt(std::vector<std::shared_ptr<OLNode>> nodes) {
        if (nodes.empty()) return;
        if (mNodes.empty()) throw TovikCores::Tools::InvalidOperationError("mPlibSets should not be empty. (at least one)");
        Members members(mNodes, nodes);
        for (auto& node : nodes) {
            TFragment* fragment = node->content;
            if (members.Has(fragment, mNodes.size())) throw TovikCores::Tools::InvalidOperationError("mPlibSets has plib already.");
            Unlinked(node);
            // Only orthogonal neighbours can glue (gluing any other pair is refused), so the nodes
            // that try are those on the four cells around the newcomer, each cell's in set order.
            for (Int2 d : {Int2{0, 1}, Int2{0, -1}, Int2{-1, 0}, Int2{1, 0}})
                members.ForEachAt(node->Pos() + d, mNodes.size(), [&](OLNode& existing) { existing.TryGlue(*node); });
            mNodes.push_back(std::move(node));
            fragment->Joined(this);
        }
    }
    static const std::shared_ptr<OLNode>& Unlinked(const std::shared_ptr<OLNode>& node) {
        node->up = node->down = node->left = node->right = nullptr;
        return node;
    }

    // Separates each fragment, in order, as Separate does; their nodes leave together afterwards.
    void SeparateAll(const std::vector<TFragment*>& fragments) {
        auto self = this->shared_from_this();
        std::unordered_set<const TFragment*> leaving(fragments.begin(), fragments.end());
        std::size_t members = 0;
        for (auto& node : mNodes) members += leaving.count(node->content);
        if (members != leaving.size()) throw TovikCores::Tools::InvalidOperationError("mPlibSets has not plib.");
        for (auto* fragment : fragments) {
            fragment->Separated(this);
            fragment->Separated(this);
        }
        std::erase_if(mNodes, [&](auto& node) { return leaving.count(node->content) != 0; });
    }

    static const IGraphOf<TFragment>& Typed(const IGraph& other) {
        auto* typed = dynamic_cast<const IGraphOf<TFragment>*>(&other);
        if (!typed) throw TovikCores::Tools::InvalidCastError();
        return *typed;
    }
    auto FindIt(const TFragment* fragment) {
        return std::find_if(mNodes.begin(), mNodes.end(), [&](auto& node) { return node->content == fragment; });
    }
    OLNode* Find(const TFragment* fragment) {
        auto it = FindIt(fragment);
        return it == mNodes.end() ? nullptr : it->get();
    }
    OLNode* FindAt(Int2 pos) const {
        for (auto& node : mNodes)
            if (node->Pos() == pos) return node.get();
        return nullptr;
    }

    std::vector<std::shared_ptr<OLNode>> mNodes;  // set order: the order of addition
    Observers::SubjectDelegate<GraphUpdater> mSubjectDelegate;
};

}  // namespace Cores::Collections
