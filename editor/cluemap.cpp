/*
 * Builds, for one side of a case, a directed graph of how keywords, places and persons become
 * known, writes it as Graphviz dot text and can render it to SVG. MapBuilder::graph first runs
 * collect, which turns the case's start items, hotspots, place residents, dialogues, net searches
 * and court exchanges into arrows. It keeps one arrow per pair of nodes, with its plainest way. It
 * then marks each node from the side's reach, trims the arrows into each item to one when there
 * are too many, and writes nodes and arrows. drawClueMap feeds that text to Graphviz under a
 * global lock, and clueMapNodeItem turns the node ids written here back into editor items.
 */
#include "cluemap.h"

#include "commalist.h"
#include "solvability.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <bitset>
#include <vector>

namespace qv::editor {
namespace {

// Node numbers: 0 the start, then keywords, places and persons in blocks that never overlap (lists hold at
// most 256 items).
constexpr int kStart = 0;
// Keyword k is node 1 + k, so the police report, keyword 0, is node 1 and gets the id "k0".
constexpr int kKeywordBase = 1;
constexpr int kPlaceBase = 300;
constexpr int kPersonBase = 600;
// Bound on every node number; an arrow's key is from * 1024 + to, so an arrow from node 1 to node
// 605 has key 1629.
constexpr int kNodeSpace = 1024;

// Beyond this many arrows dot's layout takes seconds; each item then keeps one way in.
constexpr int kAllArrowsLimit = 400;

// One arrow per ordered pair of nodes: way is the lowest ClueWay seen for that pair, and via holds
// only the persons that came with that way.
struct Arrow {
    int from = 0;
    int to = 0;
    ClueWay way = ClueWay::Start;
    std::bitset<256> via; // the persons a conversation or a court answer goes through
};

// Turns a node number back into its item's id by testing the blocks from the highest down: 605
// gives "p5", 302 gives "q2", 4 gives "k3".
QString nodeId(int n)
{
    if (n == kStart)
        return QStringLiteral("start");
    if (n >= kPersonBase)
        return QStringLiteral("p%1").arg(n - kPersonBase);
    if (n >= kPlaceBase)
        return QStringLiteral("q%1").arg(n - kPlaceBase);
    return QStringLiteral("k%1").arg(n - kKeywordBase);
}

// Backslashes are doubled before quotes are escaped, so the backslash put before a quote is not
// doubled again; a"b becomes "a\"b" inside the outer quotes. Newlines become dot's \n line break
// and carriage returns are dropped.
QString quoted(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.remove(QLatin1Char('\r'));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Names of three characters or fewer are returned whole.
QString personDisplayName(const CasePerson& p)
{
    // The last three characters are the portrait code.
    return p.name.size() > 3 ? p.name.chopped(3) : p.name;
}

// Collects the arrows of one side and writes the graph. It keeps a reference to the case, which
// must outlive it, and each builder allocates its own 1024 × 1024 index table.
class MapBuilder {
public:
    MapBuilder(const CaseFile& c, int side) : m_case(c), m_side(side) {}

    // Keywords are checked only against their list; keywordNode adds the keywordLast bound, while
    // places and persons carry their bounds here.
    bool keywordExists(int k) const { return m_case.keywords.dimensioned() && m_case.keywords.rank() == 1 && m_case.keywords.has(k); }
    bool placeExists(int q) const { return q <= m_case.placeLast && m_case.places.dimensioned() && m_case.places.rank() == 1 && m_case.places.has(q); }
    bool personExists(int p) const { return p >= 1 && p <= m_case.personCount && m_case.persons.dimensioned() && m_case.persons.rank() == 1 && m_case.persons.has(p); }
    bool keywordNode(int k) const { return k <= m_case.keywordLast && keywordExists(k); }

    // Null unless the keyword is a node, side is 1 or 2 and the keyword's two-dimensional dialogue
    // table holds an entry for (side, person).
    const Dialogue* dialogue(int k, int side, int person) const
    {
        if (!keywordNode(k) || side < 1 || side > 2)
            return nullptr;
        const auto& d = m_case.keywords(k).dialogues;
        return d.dimensioned() && d.rank() == 2 && d.has(side, person) ? &d(side, person) : nullptr;
    }
    // True when the dialogue exists and its line n is not empty.
    bool hasLine(int k, int side, int person, int n) const
    {
        const Dialogue* d = dialogue(k, side, person);
        return d && !d->lines[n].isEmpty();
    }

    // `via` is the person the way goes through, 0 for none.
    void add(int from, int to, ClueWay way, int via = 0)
    {
        // An item pointing at itself adds no arrow.
        if (from == to)
            return;
        const int key = from * kNodeSpace + to;
        int& slot = m_index[std::size_t(key)];
        // A slot holds the arrow's position plus one, so zero means the pair has no arrow yet.
        if (slot == 0) {
            m_arrows.push_back(Arrow{from, to, way, {}});
            slot = int(m_arrows.size());
        }
        Arrow& a = m_arrows[slot - 1];
        // A lower way replaces the kept one and clears its persons, because via lists only the
        // persons of the kept way. Example: Talk via 5, then Start for the same pair, leaves Start
        // with no persons, and a later Talk via 7 is not recorded.
        if (way < a.way) {
            a.way = way;
            a.via.reset();
        }
        // Persons outside 1..255 do not fit the bitset and are not recorded. A new arrow reaches
        // this line with its own way, so its first person is set.
        if (way == a.way && via > 0 && via < 256)
            a.via.set(std::size_t(via));
    }

    // Everything a discovery record lists, as arrows from `from`.
    void record(int from, int k, int side, int person, ClueWay way, int via = 0)
    {
        // A missing dialogue adds nothing.
        const Dialogue* d = dialogue(k, side, person);
        if (!d)
            return;
        // Both the plain and the net keyword lists lead to keyword nodes; here and below, numbers
        // that name no existing item are skipped.
        auto keywords = [&](const QString& list) {
            forEachCommaNumber(list, [&](int n) {
                if (keywordNode(n))
                    add(from, kKeywordBase + n, way, via);
            });
        };
        keywords(d->newKeywords);
        keywords(d->newNetKeywords);
        forEachCommaNumber(d->newPlaces, [&](int n) {
            if (placeExists(n))
                add(from, kPlaceBase + n, way, via);
        });
        forEachCommaNumber(d->newPersons, [&](int n) {
            if (personExists(n))
                add(from, kPersonBase + n, way, via);
        });
    }

    // Met in the office or at a place of the case; a person found at the court only answers as a witness.
    bool canMeet(int p) const
    {
        if (!personExists(p))
            return false;
        // Index 0 needs no place entry to be met; index 1 and negative indices fail.
        const int q = m_case.persons(p).placeIndex;
        return q == 0 || (q >= 2 && placeExists(q));
    }

    // Persons with no entry still get a name, such as "person 7", for tooltips.
    QString personName(int p) const { return personExists(p) ? personDisplayName(m_case.persons(p)) : QStringLiteral("person %1").arg(p); }

    void collect()
    {
        const CaseFile& c = m_case;
        // The start of the case: office and court, the marked keywords, the persons of day 0, the police report.
        for (int q = 0; q <= 1; ++q)
            if (placeExists(q))
                add(kStart, kPlaceBase + q, ClueWay::Start);
        // Keywords whose names end in $ or # are known from the start.
        for (int k = 1; k <= c.keywordLast; ++k)
            if (keywordExists(k) && (c.keywords(k).name.endsWith(u'$') || c.keywords(k).name.endsWith(u'#')))
                add(kStart, kKeywordBase + k, ClueWay::Start);
        for (int p = 1; p <= c.personCount; ++p)
            if (personExists(p) && c.persons(p).daysAfterStart == 0)
                add(kStart, kPersonBase + p, ClueWay::Start);
        // The police report is drawn only when its entry exists; its arrow goes to node 1.
        if (keywordNode(0)) {
            add(kStart, kKeywordBase, ClueWay::Start);
            // Whichever side reads it, the report reveals what its defense record lists.
            record(kKeywordBase, 0, 1, 1, ClueWay::Police);
        }
        // Places: their hotspots and the persons found there; calling a person names their place.
        for (int q = 2; q <= c.placeLast; ++q) {
            if (!placeExists(q))
                continue;
            const CasePlace& place = c.places(q);
            // Hotspots are read from lbound to ubound. Each one with a valid monologue keyword
            // gives an arrow from the place, and the keyword's person-1 record for this side then
            // adds arrows out from that keyword.
            if (place.hotspots.dimensioned() && place.hotspots.rank() == 1)
                for (int h = place.hotspots.lbound(); h <= place.hotspots.ubound(); ++h) {
                    const int kw = place.hotspots(h).monologueKeyword;
                    if (!keywordNode(kw))
                        continue;
                    add(kPlaceBase + q, kKeywordBase + kw, ClueWay::Hotspot);
                    record(kKeywordBase + kw, kw, m_side, 1, ClueWay::Hotspot);
                }
        }
        for (int p = 1; p <= c.personCount; ++p) {
            if (!personExists(p))
                continue;
            const int q = c.persons(p).placeIndex;
            // A person at a place of index 2 or more gets one arrow each way: found there, and
            // calling them names the place.
            if (q >= 2 && placeExists(q)) {
                add(kPlaceBase + q, kPersonBase + p, ClueWay::Meet);
                add(kPersonBase + p, kPlaceBase + q, ClueWay::Call);
            }
        }
        for (int k = 1; k <= c.keywordLast; ++k) {
            if (!keywordExists(k))
                continue;
            const int kind = c.keywords(k).kind;
            if (kind == KeywordDialog) {
                for (int p = 1; p <= c.personCount; ++p)
                    if (canMeet(p) && hasLine(k, m_side, p, 1))
                        record(kKeywordBase + k, k, m_side, p, ClueWay::Talk, p);
            } else if (kind == KeywordInternet) {
                // Net keywords read the person-1 record of this side.
                record(kKeywordBase + k, k, m_side, 1, ClueWay::Net);
            }
        }
        // The court: a completed exchange teaches both sides' discoveries.
        for (int k = 0; k <= c.keywordLast; ++k) {
            if (!keywordExists(k))
                continue;
            for (int w = 1; w <= c.personCount; ++w) {
                if (!askableInCourt(c, k, m_side, w))
                    continue;
                // Dialog keywords read the witness's own record and other kinds read person 1's.
                // Both sides' records are added, 3 - m_side being the other side, each with the
                // witness as via.
                const int who = c.keywords(k).kind == KeywordDialog ? w : 1;
                record(kKeywordBase + k, k, m_side, who, ClueWay::Court, w);
                record(kKeywordBase + k, k, 3 - m_side, who, ClueWay::Court, w);
            }
        }
    }

    ClueMapGraph graph()
    {
        collect();
        // Node colours come from reachOfSide for the same side, so the drawing agrees with the
        // case check.
        const SideReach reach = reachOfSide(m_case, m_side);
        const CaseFile& c = m_case;
        enum Mark { Plain, Lost, Court, Unused };
        // Numbers past the end of reach's lists are Unused. For persons and keywords, lost wins
        // over court-only, and an item that is neither and missing from reach.all is Unused;
        // places inside the list are never Unused.
        auto markOf = [&](int n) -> Mark {
            if (n == kStart)
                return Plain;
            if (n >= kPersonBase) {
                const int p = n - kPersonBase;
                if (p >= int(reach.all.persons.size()))
                    return Unused;
                return reach.personLost(p) ? Lost : reach.personOnlyInCourt(p) ? Court : reach.all.persons[p] ? Plain : Unused;
            }
            if (n >= kPlaceBase) {
                const int q = n - kPlaceBase;
                if (q >= int(reach.all.places.size()))
                    return Unused;
                return reach.placeLost(q) ? Lost : reach.placeOnlyInCourt(q) ? Court : Plain;
            }
            const int k = n - kKeywordBase;
            if (k >= int(reach.all.keywords.size()))
                return Unused;
            return reach.keywordLost(k) ? Lost : reach.keywordOnlyInCourt(k) ? Court : reach.all.keywords[k] ? Plain : Unused;
        };

        ClueMapGraph out;
        std::vector<const Arrow*> drawn;
        drawn.reserve(m_arrows.size());
        for (const Arrow& a : m_arrows)
            drawn.push_back(&a);
        if (int(drawn.size()) > kAllArrowsLimit) {
            // One way into each item: from a source that can be reached, by the plainest way.
            QHash<int, const Arrow*> best;
            // Prefers an arrow whose source is Plain, then the lower way, then the lower source
            // number. Example: into one item come k0 by Police with k0 Lost, and p2 by Talk with
            // p2 Plain; p2 wins although Police is the lower way.
            auto better = [&](const Arrow* a, const Arrow* b) {
                const bool ra = markOf(a->from) == Plain, rb = markOf(b->from) == Plain;
                if (ra != rb)
                    return ra;
                if (a->way != b->way)
                    return a->way < b->way;
                return a->from < b->from;
            };
            for (const Arrow* a : drawn) {
                auto it = best.find(a->to);
                if (it == best.end())
                    best.insert(a->to, a);
                else if (better(a, *it))
                    *it = a;
            }
            // Each target keeps one arrow, so the number left out is all arrows minus the targets:
            // 450 arrows into 300 items leave out 150.
            out.arrowsLeftOut = int(drawn.size()) - int(best.size());
            drawn.assign(best.cbegin(), best.cend());
            // QHash order is arbitrary, so the kept arrows are sorted by source, then target, to
            // write the same text each time.
            std::sort(drawn.begin(), drawn.end(), [](const Arrow* a, const Arrow* b) { return a->from != b->from ? a->from < b->from : a->to < b->to; });
        }

        QString dot;
        dot.reserve(256 * 1024);
        const QString side = m_side == 1 ? QStringLiteral("defense") : QStringLiteral("prosecution");
        QString title = QStringLiteral("Clue map: %1 (%2)").arg(c.caseName.isEmpty() ? QStringLiteral("untitled case") : c.caseName, side);
        QString legend = QStringLiteral("red: can never become known   violet: known only in court   grey: nothing written for this side");
        if (out.arrowsLeftOut > 0)
            legend += QStringLiteral("\n%1 more ways to items already drawn are left out").arg(out.arrowsLeftOut);
        dot += QStringLiteral("digraph cluemap {\n  graph [rankdir=LR, fontname=\"Liberation Sans\", fontsize=12, labelloc=t, label=%1, "
                              "nodesep=0.15, ranksep=0.5")
                   .arg(quoted(title + QLatin1Char('\n') + legend));
        // Tests the full arrow count, so these Graphviz limits on crossing reduction and network
        // simplex passes apply exactly when pruning happened.
        if (m_arrows.size() > std::size_t(kAllArrowsLimit))
            dot += QStringLiteral(", mclimit=0.1, nslimit=2, nslimit1=2");
        dot += QStringLiteral("];\n  node [fontname=\"Liberation Sans\", fontsize=10, style=filled, margin=\"0.06,0.03\", height=0.3];\n"
                              "  edge [arrowsize=0.6, penwidth=0.8];\n");

        // Marks each node written, indexed by node number; only arrows between marked nodes are
        // written, and out.nodes counts the marks.
        std::vector<char> used(std::size_t(kNodeSpace), 0);
        auto node = [&](int n, const QString& label, const char* shape, const char* fill) {
            used[n] = 1;
            const Mark m = markOf(n);
            QString style = QStringLiteral("filled");
            QString fillColor = QLatin1String(fill), color = QStringLiteral("#404040"), font = QStringLiteral("black");
            if (m == Lost) {
                fillColor = QStringLiteral("#e53935");
                color = QStringLiteral("#b71c1c");
                font = QStringLiteral("white");
            } else if (m == Court) {
                fillColor = QStringLiteral("#ce93d8");
                color = QStringLiteral("#6a1b9a");
            } else if (m == Unused) {
                fillColor = QStringLiteral("#eeeeee");
                color = QStringLiteral("#9e9e9e");
                font = QStringLiteral("#757575");
                style = QStringLiteral("filled,dashed");
            }
            // The id attribute carries nodeId into the SVG's node group, which the window reads
            // back to find clicks.
            dot += QStringLiteral("  %1 [id=%1, label=%2, shape=%3, style=\"%4\", fillcolor=\"%5\", color=\"%6\", fontcolor=\"%7\"];\n")
                       .arg(nodeId(n), quoted(label), QLatin1String(shape), style, fillColor, color, font);
        };
        node(kStart, QStringLiteral("Start of the case"), "Mdiamond", "#fff59d");
        for (int k = 0; k <= c.keywordLast; ++k)
            if (keywordExists(k)) {
                const CaseKeyword& kw = c.keywords(k);
                const QString name = KeywordDisplayName(kw.name);
                // Labels read "3: name". An empty display name shows "Police report" for keyword 0
                // and "(no name)" otherwise.
                const QString label = QStringLiteral("%1: %2").arg(k).arg(name.isEmpty() ? (k == 0 ? QStringLiteral("Police report") : QStringLiteral("(no name)")) : name);
                const char* shape = kw.kind == KeywordInternet ? "cds" : kw.kind == KeywordExamination ? "note" : "box";
                node(kKeywordBase + k, label, shape, kw.kind == KeywordInternet ? "#b2ebf2" : "#e3f2fd");
            }
        for (int q = 0; q <= c.placeLast; ++q)
            if (placeExists(q))
                node(kPlaceBase + q, QStringLiteral("Place %1: %2").arg(q).arg(c.places(q).name), "house", "#c8e6c9");
        for (int p = 1; p <= c.personCount; ++p)
            if (personExists(p))
                node(kPersonBase + p, personName(p), "ellipse", "#ffe0b2");

        // Both tables are indexed by int(ClueWay), so their eight entries follow the enum's order
        // from Start to Court.
        static const char* const wayName[] = {"start", "police report", "hotspot", "talk", "net search", "found there", "call", "court"};
        static const char* const wayStyle[] = {
            "color=\"#9e9e9e\", style=dashed",  "color=\"#1565c0\"", "color=\"#2e7d32\"", "color=\"#212121\"",
            "color=\"#00838f\"",                "color=\"#6d4c41\", style=dotted", "color=\"#ef6c00\", style=dashed",
            "color=\"#8e24aa\", style=bold",
        };
        for (const Arrow* a : drawn) {
            if (!used[a->from] || !used[a->to])
                continue;
            QString tip = QLatin1String(wayName[int(a->way)]);
            QStringList via;
            // Stops once nine names are gathered, and the ninth is then replaced by the count of
            // the rest: 12 persons show eight names and "4 more", 9 show eight names and "1 more".
            for (int p = 1; p < 256 && via.size() <= 8; ++p)
                if (a->via.test(std::size_t(p)))
                    via << personName(p);
            if (via.size() > 8)
                via.last() = QStringLiteral("%1 more").arg(a->via.count() - 8);
            if (!via.isEmpty())
                tip += QStringLiteral(": ") + via.join(QStringLiteral(", "));
            dot += QStringLiteral("  %1 -> %2 [%3, tooltip=%4];\n")
                       .arg(nodeId(a->from), nodeId(a->to), QLatin1String(wayStyle[int(a->way)]), quoted(tip));
            ++out.arrows;
        }
        dot += QStringLiteral("}\n");
        out.nodes = int(std::count(used.begin(), used.end(), 1));
        out.dot = dot.toUtf8();
        return out;
    }

private:
    const CaseFile& m_case;
    int m_side;
    std::vector<Arrow> m_arrows;
    // 1,048,576 slots, one for each possible ordered pair of node numbers.
    std::vector<int> m_index = std::vector<int>(std::size_t(kNodeSpace) * kNodeSpace); // arrow key -> its position + 1
};

// Graphviz keeps global state (its error handler, the graph's attribute dictionaries): one drawing at a time.
QMutex graphvizLock;

} // namespace

ClueMapGraph clueMapGraph(const CaseFile& c, int side)
{
    // Any side other than 2 is drawn as the defense.
    return MapBuilder(c, side == 2 ? 2 : 1).graph();
}

// The graph is built before the lock is taken, so only the Graphviz work runs under it. Each
// failure sets error and leaves svg empty. Whatever was made is then freed in order: render data,
// layout, graph, context.
ClueMapDrawing drawClueMap(const CaseFile& c, int side)
{
    ClueMapDrawing d;
    d.graph = clueMapGraph(c, side);
    QMutexLocker lock(&graphvizLock);
    GVC_t* gvc = gvContext();
    if (!gvc) {
        d.error = QStringLiteral("Graphviz could not be started.");
        return d;
    }
    Agraph_t* g = agmemread(d.graph.dot.constData());
    if (!g) {
        d.error = QStringLiteral("Graphviz could not read the map.");
        gvFreeContext(gvc);
        return d;
    }
    if (gvLayout(gvc, g, "dot") != 0) {
        d.error = QStringLiteral("Graphviz could not lay out the map (is its dot layout installed?).");
    } else {
        char* data = nullptr;
        unsigned int length = 0;
        if (gvRenderData(gvc, g, "svg", &data, &length) == 0 && data)
            d.svg = QByteArray(data, int(length));
        else
            d.error = QStringLiteral("Graphviz could not draw the map as SVG.");
        // Render data is freed even when rendering reported failure but still handed back a
        // buffer.
        if (data)
            gvFreeRenderData(data);
        gvFreeLayout(gvc, g);
    }
    agclose(g);
    gvFreeContext(gvc);
    return d;
}

// Accepts k, q or p followed by one to three digits. "start" and anything else return false and
// leave area and item unchanged. "q3" gives Places and 3, the place's own number, since nodeId
// already removed the block base.
bool clueMapNodeItem(const QString& id, CaseProblem::Area& area, int& item)
{
    static const QRegularExpression pattern(QStringLiteral("^([kqp])(\\d{1,3})$"));
    const auto m = pattern.match(id);
    if (!m.hasMatch())
        return false;
    item = m.captured(2).toInt();
    const QChar kind = m.captured(1).at(0);
    area = kind == u'k' ? CaseProblem::Keywords : kind == u'q' ? CaseProblem::Places : CaseProblem::Persons;
    return true;
}

} // namespace qv::editor
