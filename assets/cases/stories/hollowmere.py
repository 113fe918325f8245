"""The Hollowmere Flood: a weir opened at night on a Deloony river world, and a long trial.

The sluice of the Hollowmere Weir was opened in the night and the lake drowned the farms of the lower valley.
The keeper, who had sworn at a valley meeting that she would sooner open the weir than sell it to Ashgrove
Timber, is charged: her tagged key was found in the sluice wheel. But her own key was on her belt, the key in
the wheel is new brass, Ashgrove wants a timber harbour where the farms stood, and the one man who saw where
the keeper was that night is a raft captain on his way down to the coast. He is back on the day the trial opens.
"""
from make_cases import Talk as T

CASE = dict(
    planet="Fennmarch",
    planetPicture="fennmarch",
    percents=(72, 16, 12),
    planetDescription="A green river world of the Deloony, veined with a thousand canals. Its farmers terrace "
                      "the valleys, its rafts float timber down to the coast, and its old weirs hold back lakes "
                      "that could drown a county in a night.",
    name="The Hollowmere Flood",
    picture="hollowmere",
    levelIntroduction="A long case. The Hollowmere Weir was opened at night and the lower valley drowned; its "
                      "keeper is charged. Nine persons, three places, a trial from the fourth day that will "
                      "sit for days, and a witness who comes home only when it opens.",
    defenseIntroduction="Wenna Tallow kept the Hollowmere Weir for fourteen years. In the night the sluice was "
                        "opened and the lake drowned the lower valley; her tagged key was found in the wheel, and "
                        "the whole valley heard her swear she would sooner open the weir than sell it. Wenna says "
                        "a lantern signal called her away to the upper lock. Find the truth before the fourth "
                        "day, and keep it alive through a long trial.",
    prosecutionIntroduction="The Hollowmere Weir was opened in the night and forty farms drowned. The keeper "
                            "had threatened to do exactly that, and her tagged key was found in the sluice wheel. "
                            "Build the case for the trial on the fourth day: it will be a long one, and the "
                            "defense will look for anybody who saw the keeper elsewhere.",
    color=(200, 240, 190),
    song=1,
    judge="Judge Aldous Fenwick",
    judgePicture=1,
    prosecution="The River Prosecutor of Fennmarch",
    defense="Wenna Tallow",
    charge="opening the Hollowmere Weir and flooding the lower valley",
    startDate="8.9.2415",
    trialStartDay=4,
)

LAW = [
    "River Code of Fennmarch, section 12 (Weirs): Whoever opens a weir, a sluice or a lock gate without the "
    "order of its keeper, or a keeper who opens it to flood the land below, is punished with fifteen years.",
    "River Code of Fennmarch, section 30 (Keepers): A sworn keeper holds the only key of her weir and answers "
    "signals from the locks of her river at any hour. A keeper called to a lock is on duty there.",
    "Code of Procedure, section 22 (Threats): Words spoken in anger prove no deed. The court must be shown the "
    "deed, the means and the hour.",
    "Land Act of Fennmarch, section 8 (Flood land): Land ruined by a flood may be sold only after thirty days; "
    "a sale made sooner, at a price below a third of the land's worth, may be undone by the seller.",
]

PERSONS = [
    ("wenna", "Wenna Tallow", "df7", 0, "office"),        # the accused keeper, on bail
    ("pim", "Pim Hollis", "dm7", 0, "weir"),             # her apprentice, still minding the weir
    ("castor", "Castor Vellan", "bm7", 0, "yard"),       # Ashgrove's agent in the valley
    ("marra", "Marra Tench", "df8", 1, "lowtown"),       # a farmer whose terraces drowned
    ("edric", "Constable Edric Harrow", "dm8", 1, "office"),  # the valley constable who made the arrest
    ("gorran", "Gorran Vesk", "zm8", 1, "lowtown"),      # the village smith, who works brass
    ("yssa", "Yssa Drenn", "zf7", 1, "yard"),            # Ashgrove's diver
    ("perpetua", "Lady Perpetua Ashgrove", "bf7", 2, "yard"),  # owner of Ashgrove Timber, up from the coast
    ("kavo", "Captain Kavo Straun", "zm7", 4, "office"),  # master of the log raft, back on the trial's first day
]

PLACES = [
    ("office", "Office", "", []),
    ("court", "Court", "court", []),
    ("weir", "Hollowmere Weir", "weir", [
        (268, 206, 388, 318, "wheel"),      # the great sluice wheel on the weir walk, over the open arch
        (468, 176, 614, 286, "logbook"),    # the keeper's hut
        (36, 396, 224, 476, "keel"),        # the jetty under the weir wall, left
        (0, 206, 262, 278, "lake"),        # the lake behind the weir, left of the wheel
    ]),
    ("lowtown", "Lower Hollowmere", "lowtown", [
        (474, 336, 556, 410, "notice"),     # the notice post on the quay
        (118, 178, 292, 390, "clock"),      # the boathouse with its clock
        (322, 300, 448, 340, "mudline"),    # the brown line on the cottage wall
    ]),
    ("yard", "Ashgrove Timber Yard", "timberyard", [
        (414, 262, 536, 348, "map"),        # the harbour plan in the cabin's window
        (56, 426, 298, 478, "skiff"),       # the skiff at the jetty
        (32, 250, 248, 400, "logs"),        # the log stacks
    ]),
]

KEYWORDS = [
    ("report", "Police report#", 4),
    ("weir", "Hollowmere Weir$", 1),
    ("flood", "The flood$", 1),
    ("weirlaw", "Weir law#", 2),
    ("key", "Key in the wheel", 1),
    ("tag", "Keeper's tag", 4),
    ("threat", "Words at the meeting", 1),
    ("signal", "Lantern signal", 1),
    ("timeofflood", "Hour of the flood", 1),
    ("wheel", "Sluice wheel", 3),
    ("logbook", "Keeper's log", 3),
    ("keel", "Keel marks", 3),
    ("lake", "Hollowmere lake%", 3),
    ("sale", "Sale of the weir", 1),
    ("ashgrove", "Ashgrove Timber", 2),
    ("landsales", "Valley land sales", 2),
    ("castor", "Castor Vellan", 1),
    ("notice", "Land notice", 3),
    ("clock", "Stopped clock", 3),
    ("mudline", "Flood mark%", 3),
    ("map", "Harbour plan", 3),
    ("skiff", "Wet skiff", 3),
    ("logs", "Log stacks%", 3),
    ("boat", "Boat on the lake", 1),
    ("raft", "The log raft", 1),
    ("kavo", "Captain Straun", 1),
    ("yssa", "Yssa Drenn", 1),
    ("diving", "Diving gear", 1),
    ("blanks", "Brass key blanks", 1),
    ("copy", "New brass", 4),
    ("perpetua", "Lady Ashgrove", 1),
    ("harbour", "Timber harbour", 1),
    ("passage", "Night passage", 1),
]

TALKS = [
    ("report", None, "dp", T(
        "POLICE REPORT, HOLLOWMERE VALLEY. In the night of 1.9. the sluice of the Hollowmere Weir was opened and "
        "the lake flooded the lower valley; forty farms are under water. The keeper's tagged key was found in the "
        "sluice wheel. The keeper, Wenna Tallow, says a lantern signal had called her to the upper lock. At a "
        "valley meeting she had said she would sooner open the weir than sell it. She was charged and released "
        "on bail. Constable E. Harrow.",
        log="The weir opened at night, the valley drowned. The keeper's key in the wheel; Wenna Tallow charged.",
        kw=("key", "tag", "threat", "signal", "timeofflood"), places=("weir", "lowtown"),
        persons=("wenna", "pim", "marra", "edric"))),

    # Police data, stated in court by the player's lawyer.
    ("tag", None, "p", T(
        "POLICE DATA: in the lock of the sluice wheel, a brass key with the keeper's tag. The weir has one key, "
        "and a sworn keeper holds it.",
        "The sluice was opened with a key that carries the keeper's own tag.",
        log="A key with the keeper's tag was in the sluice wheel.", fx=(3, 4, 3), kw=("blanks",))),
    ("tag", None, "d", T(
        "POLICE DATA: in the lock of the sluice wheel, a brass key with the keeper's tag. The keeper's own key "
        "was on her belt when she was arrested.",
        "The keeper's own key was on her belt when she was arrested: the key in the wheel was another one.",
        log="Wenna's own key was on her belt; the key in the wheel was another.", fx=(-1, -2, -1),
        kw=("blanks", "copy"))),
    ("copy", None, "d", T(
        "POLICE DATA: the key from the wheel is new brass with hand-filed teeth, cut within the month. The "
        "keeper's key is forty years old and worn smooth.",
        "The key in the wheel was cut within the month, by hand, from new brass: a copy.",
        log="The key in the wheel is a new copy, filed by hand.", fx=(-2, -3, -1))),
    ("copy", None, "p", T(
        "POLICE DATA: the key from the wheel is new brass with hand-filed teeth, cut within the month.",
        log="The key in the wheel is new brass, cut within the month.")),

    # Hollowmere Weir.
    ("wheel", None, "p", T(
        "The great sluice wheel stands on the weir walk, its chain still wound up. The lock in its hub takes "
        "the keeper's key; the police took the key that was in it.",
        "The sluice wheel needs the keeper's key and the strength to turn it: a keeper's work.",
        log="The sluice wheel takes the keeper's key.", fx=(1, 1, 1), kw=("key",))),
    ("wheel", None, "d", T(
        "The great sluice wheel stands on the weir walk, its chain still wound up. Around the keyhole in its "
        "hub, fresh bright scratches, as from a key that did not fit well.",
        "Fresh scratches around the wheel's keyhole: the key that opened it did not fit well.",
        log="Fresh scratches round the keyhole: a key that did not fit well.", fx=(0, -1, 0),
        kw=("key", "blanks"))),
    ("logbook", None, "d", T(
        "The keeper's log, open on the hut's table: '01:05 green lantern at the upper lock. Gone to work the "
        "lock. W.T.' - 'Raft Long Patience, master K. Straun, through the upper lock 01:20 to 02:00.' - '02:10 "
        "sluice found open. Valley flooding.'",
        "The keeper's log puts her at the upper lock, passing a raft, from one o'clock to two.",
        log="The log: Wenna at the upper lock with the raft Long Patience from 01:05 to 02:00.", fx=(-1, -1, 0),
        kw=("raft", "kavo", "signal"), persons=("kavo",))),
    ("logbook", None, "p", T(
        "The keeper's log, open on the hut's table: '01:05 green lantern at the upper lock. Gone to work the "
        "lock. W.T.' - 'Raft Long Patience, master K. Straun, through the upper lock 01:20 to 02:00.' - '02:10 "
        "sluice found open. Valley flooding.'",
        "The keeper wrote her own log: nobody but she says where she was that night.",
        log="The log is in the keeper's own hand: she is her only witness.", fx=(1, 1, 0),
        kw=("raft", "kavo", "signal"), persons=("kavo",))),
    ("keel", None, "d", T(
        "On the jetty under the weir wall, fresh scrapes of a keel in the green slime, and a tangle of lake weed "
        "torn from a rope. Somebody tied up here by water.",
        "A boat tied up at the weir's jetty that night: keel marks and torn lake weed.",
        log="A boat tied up at the weir's jetty: keel marks, lake weed.", fx=(0, -1, 0), kw=("boat",))),
    ("keel", None, "p", T(
        "On the jetty under the weir wall, fresh scrapes of a keel in the green slime, and a tangle of lake weed "
        "torn from a rope. Somebody tied up here by water.",
        log="A boat tied up at the weir's jetty: keel marks, lake weed.", kw=("boat",))),
    ("lake", None, "dp", T("The lake lies three fathoms lower than it should. Herons walk on the new mud.",
                           log="The lake is three fathoms down.")),

    # Lower Hollowmere.
    ("notice", None, "d", T(
        "A notice nailed to the quay post: 'FLOOD LAND BOUGHT FOR CASH. Fair prices, paid at once. Ashgrove "
        "Timber Company, C. Vellan, agent.' The nails are bright; it went up after the flood.",
        "Ashgrove Timber was buying the drowned farms for cash before the mud was dry.",
        log="Ashgrove's notice on the quay: flood land bought for cash.", fx=(0, -1, 0),
        kw=("castor",), net=("ashgrove", "landsales"))),
    ("notice", None, "p", T(
        "A notice nailed to the quay post: 'FLOOD LAND BOUGHT FOR CASH. Fair prices, paid at once. Ashgrove "
        "Timber Company, C. Vellan, agent.' The nails are bright; it went up after the flood.",
        log="Ashgrove's notice on the quay: flood land bought for cash.",
        kw=("castor",), net=("ashgrove", "landsales"))),
    ("clock", None, "d", T(
        "The boathouse clock hangs crooked, full of silt. Its hands stopped where the water reached it: twenty "
        "to two.",
        "The flood reached the village at twenty to two, the hour the keeper's log puts her at the upper lock.",
        log="The flood reached the village at 01:40.", fx=(0, -1, 0), kw=("timeofflood",))),
    ("clock", None, "p", T(
        "The boathouse clock hangs crooked, full of silt. Its hands stopped where the water reached it: twenty "
        "to two.",
        log="The flood reached the village at 01:40.", kw=("timeofflood",))),
    ("mudline", None, "dp", T("A brown line runs along every wall at the height of a man's shoulder.",
                              log="The water stood shoulder-high in the village.")),

    # Ashgrove Timber Yard.
    ("map", None, "d", T(
        "In the cabin window, a plan: 'ASHGROVE TIMBER HARBOUR', quays and log ponds drawn over the terraces of "
        "the lower valley, where the lake now stands. It is dated a month before the flood.",
        "A month before the flood, Ashgrove had drawn a timber harbour on the very fields the flood drowned.",
        log="Ashgrove's harbour plan covers the drowned fields, dated a month before the flood.", fx=(-1, -1, -1),
        kw=("harbour",))),
    ("map", None, "p", T(
        "In the cabin window, a plan: 'ASHGROVE TIMBER HARBOUR', quays and log ponds drawn over the terraces of "
        "the lower valley, where the lake now stands. It is dated a month before the flood.",
        log="Ashgrove's harbour plan covers the drowned fields.", kw=("harbour",))),
    ("skiff", None, "d", T(
        "A flat skiff at the yard's jetty. Lake weed clings to its keel, and under the seat lie a diving mask "
        "and a coil of wet rope. The skiff's board reads: Y. DRENN.",
        "Ashgrove's diver's skiff carries lake weed on its keel and a diving mask under the seat.",
        log="Yssa Drenn's skiff: lake weed on the keel, a diving mask.", fx=(-1, 0, -1),
        kw=("yssa", "diving", "boat"), persons=("yssa",))),
    ("skiff", None, "p", T(
        "A flat skiff at the yard's jetty. Lake weed clings to its keel, and under the seat lie a diving mask "
        "and a coil of wet rope. The skiff's board reads: Y. DRENN.",
        log="Yssa Drenn's skiff: lake weed on the keel, a diving mask.",
        kw=("yssa", "diving", "boat"), persons=("yssa",))),
    ("logs", None, "dp", T("Stacks of red fenwood, stamped with Ashgrove's oak leaf. Resin and sawdust.",
                           log="Only timber.")),

    # The net.
    ("weirlaw", None, "dp", T(
        "FENNMARCH LAW PORTAL: a weir is opened only by its sworn keeper, who holds its only key. A keeper "
        "answers every lock signal of her river, day or night. See: Valley land sales.",
        log="Only the keeper holds a weir's key; she must answer every lock signal.", net=("landsales",))),
    ("ashgrove", None, "dp", T(
        "FENNMARCH TRADE REGISTER: Ashgrove Timber Company, owner Lady Perpetua Ashgrove. Asked last spring for "
        "a timber harbour in the lower Hollowmere valley; refused while the valley farms stand. Has bid for the "
        "Hollowmere Weir.",
        log="Ashgrove wants a harbour in the lower valley and bid for the weir.",
        kw=("sale", "perpetua", "harbour"), places=("yard",), persons=("perpetua",))),
    ("landsales", None, "dp", T(
        "FENNMARCH LAND REGISTRY: since the flood, fourteen farms of the lower Hollowmere sold to Ashgrove "
        "Timber, agent Castor Vellan, at a tenth of their worth.",
        log="Fourteen drowned farms sold to Ashgrove at a tenth of their worth.",
        kw=("castor",), places=("yard", "lowtown"))),

    # Wenna Tallow, the accused, in the office.
    ("weir", "wenna", "d", T(
        "Tell me about the weir.",
        "Fourteen years I kept it. The weir holds the lake, and the valley lives below it.",
        "And Ashgrove Timber?",
        "They want to buy it. I fought the sale at every meeting.",
        log="Wenna kept the weir 14 years and fought Ashgrove's bid for it.", fx=(0, 0, -1), kw=("sale",))),
    ("weir", "wenna", "p", T(
        "You keep the Hollowmere Weir.",
        "I kept it. Until they took me away from it.",
        "And the sale?",
        "Ashgrove wants it. Over my dead body, I told them.",
        log="Wenna swore Ashgrove would get the weir over her dead body.", fx=(1, 1, 1), kw=("sale",))),
    ("flood", "wenna", "d", T(
        "Where were you when the sluice opened?",
        "At the upper lock, a mile up the river. The green lantern called me to pass a raft.",
        log="Wenna was at the upper lock, passing a raft.", fx=(0, -1, 0), kw=("raft",))),
    ("flood", "wenna", "p", T(
        "The valley drowned on your watch.",
        "I know. I hear the water every night.",
        log="The valley drowned on Wenna's watch.", fx=(1, 1, 1))),
    ("signal", "wenna", "d", T(
        "Who lit the lantern at the upper lock?",
        "The raft's crew. The Long Patience, with Ashgrove timber. Her master blew his horn; I worked the lock "
        "till they were through.",
        "Where is he now?",
        "Down the river to the coast. He comes back when the trial begins, if he comes at all.",
        log="Captain Straun of the Long Patience saw Wenna at the lock; he is back when the trial begins.",
        fx=(-1, 0, -1), kw=("raft", "kavo"), persons=("kavo",))),
    ("signal", "wenna", "p", T(
        "A lantern that nobody else saw.",
        "The raft's master saw me. He is on the river to the coast.",
        log="Wenna says the raft's master saw her.", fx=(-1, 0, -1), kw=("raft", "kavo"), persons=("kavo",))),
    ("threat", "wenna", "d", T(
        "At the valley meeting you said you would open the weir yourself.",
        "I said I would sooner open it than sell it. Anger talking; everybody there knew it.",
        log="Wenna: 'sooner open it than sell it' was anger talking.", fx=(1, 0, 1))),
    ("threat", "wenna", "p", T(
        "You threatened to open the weir.",
        "Words. I would never drown the valley.",
        log="Wenna admits the words at the meeting.", fx=(2, 2, 1))),
    ("sale", "wenna", "dp", T(
        "Why did you fight the sale?",
        "A company that owns the weir owns the valley. It could drown it any night it liked.",
        log="Wenna: whoever owns the weir can drown the valley.", fx=(0, -1, 0), net=("ashgrove",))),
    ("castor", "wenna", "d", T(
        "Do you know Castor Vellan?",
        "Ashgrove's agent. He offered me a house on the coast if I would stop fighting the sale. I threw him "
        "out of my hut.",
        log="Castor Vellan tried to buy Wenna off; she threw him out.", fx=(0, -1, 0))),
    ("castor", "wenna", "p", T(
        "Castor Vellan says you hated his company.",
        "I hated what it wanted.",
        log="Wenna hated what Ashgrove wanted.", fx=(1, 0, 1))),

    # Pim Hollis, the apprentice, at the weir.
    ("weir", "pim", "dp", T(
        "How is the sluice opened?",
        "The great wheel lifts it. It takes the key and a strong back. Only Wenna has a key; old Gorran the "
        "smith made it, before my time.",
        log="Only Wenna has a key to the wheel; Gorran the smith made it long ago.", fx=(1, 1, 0),
        kw=("blanks",), persons=("gorran",))),
    ("flood", "pim", "d", T(
        "What did you see that night?",
        "I slept in the hut. Wenna woke me at one: the upper lock is called, mind the weir. At two the roar "
        "woke me, and she came running back down the towpath from upriver.",
        log="Pim: Wenna went to the upper lock at one and came back from upriver after the roar.", fx=(-1, -1, 0),
        kw=("signal",))),
    ("flood", "pim", "p", T(
        "Where was the keeper when the sluice opened?",
        "Gone out at one. I didn't see where she went.",
        log="Pim did not see where Wenna went at one.", fx=(1, 1, 1), kw=("signal",))),
    ("signal", "pim", "d", T(
        "Did you see the lantern signal?",
        "Green, at the upper lock: the raft call. Wenna took her coat and went upriver.",
        log="Pim saw the green raft lantern; Wenna went upriver.", fx=(0, -1, 0), kw=("raft",))),
    ("signal", "pim", "p", T(
        "Did the keeper often leave the weir at night?",
        "Only for the rafts. But she was never so long before.",
        log="Pim: Wenna was never gone so long before.", fx=(1, 1, 0), kw=("raft",))),
    ("threat", "pim", "p", T(
        "Did the keeper ever speak of opening the weir?",
        "After the meeting she said the valley would rather drown than belong to Ashgrove.",
        log="Wenna told Pim the valley would rather drown than belong to Ashgrove.", fx=(2, 2, 2))),
    ("threat", "pim", "d", T(
        "What did Wenna say after the meeting?",
        "That she would never sell. She was angry, not mad.",
        log="Pim: Wenna was angry, not mad.", fx=(0, 0, 1))),
    ("yssa", "pim", "d", T(
        "Have you seen Yssa Drenn at the weir?",
        "A Zanatti woman swam along the weir wall the week before. Checking the stones for Ashgrove, she said.",
        log="Yssa Drenn swam along the weir wall the week before the flood.", fx=(-1, -1, 0))),
    ("kavo", "pim", "dp", T(
        "Who is Captain Straun?",
        "Ashgrove's raft master. He took the Long Patience down to the coast; he is due back the day the trial "
        "begins.",
        log="Captain Straun is due back on the trial's first day.", fx=(0, 0, 0), persons=("kavo",))),

    # Castor Vellan, Ashgrove's agent, at the timber yard.
    ("castor", "castor", "dp", T(
        "Who are you, sir?",
        "Castor Vellan, agent of Ashgrove Timber in this valley. I buy and I sell.",
        log="Castor Vellan is Ashgrove's agent.", fx=(0, 0, 0), kw=("sale",))),
    ("sale", "castor", "dp", T(
        "You tried to buy the weir.",
        "Ashgrove made a fair offer. The keeper made a war of it.",
        log="Castor: the keeper made a war of the sale.", fx=(1, 1, 0), kw=("threat",))),
    ("threat", "castor", "p", T(
        "You were at the valley meeting.",
        "I was. The keeper said, and I quote: I will open the sluice and drown you all before Ashgrove gets "
        "this weir.",
        log="Castor quotes Wenna: 'I will open the sluice and drown you all'.", fx=(3, 2, 2))),
    ("threat", "castor", "d", T(
        "What did the keeper say at the meeting?",
        "Something heated. I did not write it down.",
        log="Castor did not write down what Wenna said.", fx=(0, 1, 0))),
    ("harbour", "castor", "d", T(
        "Your harbour plan is drawn over the drowned fields.",
        "Plans are dreams. We draw many.",
        "It is dated a month before the flood.",
        "I have nothing more to say.",
        log="Castor will not talk about the harbour plan.", fx=(-1, -1, 0))),
    ("harbour", "castor", "p", T(
        "What is the timber harbour?",
        "Work for a dying valley, when the farmers are ready to sell. Some day.",
        log="Castor: the harbour would bring work to the valley.", fx=(-1, -1, 0))),
    ("flood", "castor", "p", T(
        "What did the flood mean for Ashgrove?",
        "A terrible night. Ashgrove will help the valley to its feet again.",
        log="Castor: Ashgrove will help the valley.", fx=(0, 0, 0))),
    ("flood", "castor", "d", T(
        "After the flood you bought fourteen drowned farms in a week.",
        "Somebody had to. The farmers wanted cash, and I had it with me.",
        log="Castor bought 14 drowned farms in a week, with cash at hand.", fx=(-1, -1, 0))),
    ("passage", "castor", "d", T(
        "You sent the Long Patience through the upper lock after midnight.",
        "Rafts pass when the river is high.",
        "You paid her master extra to go that night and no other.",
        "Ask him. I am told he is away.",
        log="Castor will not say why he chose the raft's night.", fx=(-2, -2, -1))),
    ("yssa", "castor", "d", T(
        "Yssa Drenn works for you.",
        "She dives for us. Log booms, hulls. A useful woman.",
        log="Yssa Drenn dives for Castor.", fx=(0, -1, 0), kw=("diving",))),

    # Marra Tench, a farmer of the drowned valley, from day 1.
    ("flood", "marra", "p", T(
        "You lost your farm.",
        "Forty years of terraces under mud. And the keeper was nowhere when the water came.",
        log="Marra lost her terraces; the keeper was nowhere.", fx=(2, 2, 2))),
    ("flood", "marra", "d", T(
        "What happened after the flood?",
        "The Bedora man came with cash the next morning, before the mud was dry. As if he had known.",
        log="Castor came with cash the morning after the flood.", fx=(0, -1, 0),
        kw=("castor",), net=("landsales",))),
    ("threat", "marra", "p", T(
        "Were you at the valley meeting?",
        "Everybody was. Wenna said she would open the weir. And then it opened.",
        log="Marra heard Wenna say she would open the weir.", fx=(3, 3, 2))),
    ("threat", "marra", "d", T(
        "What did Wenna say at the meeting?",
        "That she would sooner open the weir than sell it. We cheered her. She was on our side.",
        log="Marra: the valley cheered Wenna at the meeting.", fx=(0, 1, 0))),
    ("castor", "marra", "d", T(
        "Did Castor Vellan want your land?",
        "Twice before the flood he offered. I said no both times. After the flood I said yes. What else could "
        "I do?",
        log="Marra refused Castor twice before the flood and sold after it.", fx=(0, -1, -1),
        kw=("harbour",))),
    ("castor", "marra", "p", T(
        "What do you think of Castor Vellan?",
        "He paid me when nobody else would.",
        log="Castor paid Marra when nobody else would.", fx=(-1, 0, 0))),
    ("timeofflood", "marra", "dp", T(
        "When did the water come?",
        "Twenty to two. The boathouse clock stopped at it.",
        log="The water came at 01:40.", fx=(0, 0, 0))),

    # Constable Edric Harrow, in the office from day 1.
    ("key", "edric", "p", T(
        "You found the key in the wheel.",
        "The keeper's tag on it, still in the lock. The weir has one key and she holds it.",
        log="Harrow found a key with the keeper's tag in the wheel.", fx=(3, 3, 2))),
    ("key", "edric", "d", T(
        "Was the key in the wheel the keeper's?",
        "It carried her tag. But hers was on her belt when we took her. That one is new brass, badly cut.",
        log="Harrow: the key in the wheel was new brass; Wenna's was on her belt.", fx=(-2, -2, -1),
        kw=("copy", "blanks"))),
    ("flood", "edric", "p", T(
        "Why did you arrest the keeper?",
        "Her key, her weir, her words at the meeting. There was no one else.",
        log="Harrow: her key, her weir, her words.", fx=(2, 2, 2), kw=("threat",))),
    ("flood", "edric", "d", T(
        "Why did you arrest the keeper?",
        "The valley wanted someone by morning, and she was there.",
        log="Harrow: the valley wanted someone by morning.", fx=(0, 0, -1), kw=("threat",))),
    ("boat", "edric", "d", T(
        "A boat tied up at the weir that night.",
        "Nobody rows the lake at night but fishers. I never looked at the boats.",
        log="Harrow never looked at the boats on the lake.", fx=(0, -1, 0))),
    ("blanks", "edric", "dp", T(
        "Who could cut a key like that?",
        "Gorran Vesk, the smith in Lower Hollowmere, works brass.",
        log="Gorran Vesk in Lower Hollowmere works brass.", fx=(0, 0, 0), persons=("gorran",))),

    # Gorran Vesk, the smith in Lower Hollowmere, from day 1.
    ("blanks", "gorran", "d", T(
        "Did you sell brass key blanks?",
        "Three, a fortnight ago, to a Zanatti woman with a wax print of a big old key.",
        "Her name?",
        "She paid in Ashgrove scrip. Drenn, she said.",
        log="Gorran sold three key blanks to Yssa Drenn, who had a wax print of a big old key.", fx=(-2, -3, -2),
        kw=("yssa", "copy"), persons=("yssa",))),
    ("blanks", "gorran", "p", T(
        "Do you cut keys?",
        "For anyone who pays. I made the keeper's key forty years ago, for her mother.",
        log="Gorran made the weir's key forty years ago.", fx=(0, 0, 0), kw=("yssa",))),
    ("key", "gorran", "p", T(
        "Could the weir's key be copied?",
        "From a wax print, easily. But who has the keeper's key long enough to print it?",
        "The keeper.",
        "Aye. The keeper.",
        log="Gorran: only the keeper had her key long enough to copy it.", fx=(1, 2, 1), kw=("copy",))),
    ("key", "gorran", "d", T(
        "Could the key in the wheel be a copy?",
        "New brass, rough teeth, filed by hand? Then it is a copy, and a poor one.",
        log="Gorran: new brass filed by hand is a poor copy.", fx=(-1, 0, -1), kw=("copy",))),

    # Yssa Drenn, Ashgrove's diver, at the yard from day 1.
    ("diving", "yssa", "d", T(
        "You dive for Ashgrove.",
        "I check the log booms. And whatever else Mr Vellan wants checked.",
        log="Yssa dives for whatever Castor wants checked.", fx=(0, -1, 0))),
    ("diving", "yssa", "p", T(
        "What is your work?",
        "I dive. Log booms, hulls, the weir stones when the company asks.",
        log="Yssa dives for Ashgrove.", fx=(-1, -1, 0))),
    ("boat", "yssa", "d", T(
        "Your skiff was out on the lake the night of the flood.",
        "I fish at night. No law against it.",
        "With a diving mask?",
        "I want my wages and a ticket off this swamp. Ask Vellan.",
        log="Yssa was on the lake that night and points at Castor.", fx=(-1, -1, -1))),
    ("boat", "yssa", "p", T(
        "Were you on the lake that night?",
        "Fishing. I saw a lantern moving on the weir walk at half past one, a keeper's lantern.",
        log="Yssa saw a keeper's lantern on the weir walk at 01:30.", fx=(2, 2, 1))),
    ("blanks", "yssa", "d", T(
        "Gorran Vesk sold you three key blanks.",
        "Mr Vellan asked for them, and a wax print he had from somewhere. I do not ask why the Bedora want keys.",
        log="Yssa bought the blanks for Castor, with a wax print he gave her.", fx=(-3, -3, -2),
        kw=("passage",))),
    ("blanks", "yssa", "p", T(
        "Did you buy brass from the smith?",
        "For boat fittings. Brass does not rot.",
        log="Yssa bought brass for boat fittings.", fx=(-1, 0, 0))),

    # Lady Perpetua Ashgrove, up from the coast on day 2.
    ("perpetua", "perpetua", "dp", T(
        "You own Ashgrove Timber.",
        "And half the coast. The valley would make a fine harbour; I never hid it.",
        log="Lady Ashgrove wants a harbour in the valley.", fx=(0, -1, 0), kw=("harbour",))),
    ("harbour", "perpetua", "d", T(
        "Your harbour plan covers the drowned fields.",
        "Castor drew it. I told him the farmers would never sell.",
        "And he said?",
        "That they would, when the time came.",
        log="Castor told Lady Ashgrove the farmers would sell 'when the time came'.", fx=(-2, -2, -1))),
    ("harbour", "perpetua", "p", T(
        "Why a harbour in the valley?",
        "Timber needs a port. We would have paid the farmers fairly, in time.",
        log="Lady Ashgrove: the farmers would have been paid.", fx=(-1, -1, 0))),
    ("sale", "perpetua", "p", T(
        "Why did you want the weir?",
        "Because a keeper who threatens to open it is a danger to everyone below it.",
        log="Lady Ashgrove: a keeper who threatens to open the weir is a danger.", fx=(2, 2, 1))),
    ("sale", "perpetua", "d", T(
        "Why did you want the weir?",
        "Water is power, counsel. I like to own my power.",
        log="Lady Ashgrove wanted the weir for its power.", fx=(0, 0, 0))),

    # Captain Kavo Straun, the raft's master: back from the coast on the trial's first day.
    ("raft", "kavo", "d", T(
        "You took the Long Patience through the upper lock that night.",
        "At one. We lit the green lantern and blew the horn. The keeper came in ten minutes and worked the lock "
        "herself.",
        "How long was she with you?",
        "Till we were through, near two. She stood at my bow when the roar came from the weir behind us.",
        log="Straun: Wenna worked the upper lock from 01:15 to near two and was at his bow when the weir roared.",
        fx=(-3, -3, -3), kw=("passage",))),
    ("raft", "kavo", "p", T(
        "When did the keeper come to the lock?",
        "Late. Out of breath, mud to the knees, from the weir side of the towpath.",
        log="Straun: Wenna came to the lock late, out of breath, from the weir side.", fx=(2, 2, 2),
        kw=("passage",))),
    ("passage", "kavo", "d", T(
        "Who chose the night of your passage?",
        "Mr Vellan of Ashgrove. He paid extra to go through after midnight, that night and no other.",
        log="Castor paid Straun to pass the lock after midnight that very night.", fx=(-1, -1, -1),
        kw=("castor",))),
    ("passage", "kavo", "p", T(
        "Was your passage planned?",
        "Rafts go when the company says. The keeper was slow to answer the lantern.",
        log="Straun: the keeper was slow to answer.", fx=(-1, -1, 0))),
    ("boat", "kavo", "d", T(
        "Did you see a boat by the weir?",
        "As we cleared the lock: a skiff with no lights under the weir wall, and a swimmer climbing into it.",
        log="Straun saw a dark skiff under the weir wall and a swimmer climbing in.", fx=(-1, -1, -1))),
    ("boat", "kavo", "p", T(
        "Did you see anyone by the weir?",
        "Too dark to see much from the lock.",
        log="Straun saw nothing by the weir.", fx=(0, 0, 0))),
    ("kavo", "kavo", "dp", T(
        "You have been away, captain.",
        "Down to the coast and back with Ashgrove timber. I heard of the flood at the harbour mouth.",
        log="Straun heard of the flood on the coast.", fx=(0, 0, 0), kw=("raft",))),
]
