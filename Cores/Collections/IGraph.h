#pragma once
// Glue graphs: groups of fragments linked to their glued neighbour on each side.

#include <memory>
#include <string>
#include <vector>

#include "Cores/Collections/IPlacement.h"

namespace Cores::Collections {

class IGraph;

class FragmentUpdater : public virtual PlacementUpdater {
public:
    virtual void OnJoined(IGraph* graph) { (void)graph; }
    virtual void OnSeparated() {}
};

// A member of a glue graph; it always belongs to one, at first a graph of its own.
class IFragment : public virtual IPlacement, public virtual INeighborhood {
public:
    using IUpdater = FragmentUpdater;

    // The graph this fragment belongs to (its kinds name it by their own group type).
    virtual IGraph* GraphBase() const = 0;
    virtual void Joined(IGraph* graph) = 0;
    virtual void Separated(IGraph* graph) = 0;
    virtual bool CanGlue(const IFragment* other) const = 0;
    // The member glued next to this one in one of eight directions.
    virtual IFragment* GetNeighbor(Int2 direction) const;
    virtual std::string ToString() const = 0;
};

// Observers of a graph implement every event.
class GraphUpdater : public virtual Recordables::RecordableUpdater {
public:
    virtual void OnAnnex(IGraph* other) = 0;
    virtual void OnDissolve() = 0;
};

class IGraph : public virtual Recordables::IRecordable, public virtual Observers::ISubject<GraphUpdater> {
public:
    using IUpdater = GraphUpdater;
    CORES_SUBJECT_USING(Recordables::IRecordable);
    CORES_SUBJECT_USING(Observers::ISubject<GraphUpdater>);

    virtual void Merge() = 0;
    virtual void Slit(Int2 pos1, Int2 pos2) = 0;
    // The graphs that left this one, in the order of their first nodes.
    virtual std::vector<std::shared_ptr<IGraph>> Split() = 0;
    virtual void Annex(IGraph* other) = 0;
    virtual void Dissolve() = 0;
    virtual bool IsNeighbor(const IGraph* other) const = 0;
    virtual IFragment* GetFragmentNeighbor(const IFragment* fragment, Int2 direction) const = 0;
    // The members in node order.
    virtual std::vector<IFragment*> Fragments() const = 0;
    virtual std::size_t Count() const = 0;
    // This graph as shared by its members.
    virtual std::shared_ptr<IGraph> SharedGraph() = 0;
};

inline IFragment* IFragment::GetNeighbor(Int2 direction) const { return GraphBase()->GetFragmentNeighbor(this, direction); }

// The typed face of a graph of TFragment members.
template <typename TFragment> class IGraphOf : public virtual IGraph {
public:
    virtual void Join(TFragment* fragment) = 0;
    virtual void Separate(TFragment* fragment) = 0;
    virtual bool CanAnnex(const IGraphOf* other) const = 0;
    // The member of node i, in node order.
    virtual TFragment* At(std::size_t i) const = 0;
};

}  // namespace Cores::Collections
