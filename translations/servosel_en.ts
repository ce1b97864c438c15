<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CalculationReport</name>
    <message>
        <source>------------滚动导螺 传动装置	Calculation Result of Ball Screw------------</source>
        <translation>------------Ball screw	Calculation Result of Ball Screw------------</translation>
    </message>
    <message>
        <source>------------齿条传动装置	Calculation Result of Rack and Pinion------------</source>
        <translation>------------Rack and pinion	Calculation Result of Rack and Pinion------------</translation>
    </message>
    <message>
        <source>------------滚筒装置	Calculation Result of Roller------------</source>
        <translation>------------Roller feed	Calculation Result of Roller------------</translation>
    </message>
    <message>
        <source>------------传送带运输装置	Calculation Conveytor------------</source>
        <translation>------------Belt conveyor	Calculation Result of Belt Conveyor------------</translation>
    </message>
    <message>
        <source>1. 电机旋转一圈导螺  前进距离</source>
        <translation>1. Travel per motor revolution</translation>
    </message>
    <message>
        <source>2. 加减速度时间计算</source>
        <translation>2. Acceleration and deceleration times</translation>
    </message>
    <message>
        <source>3. 负载端相对於电机端的转动惯量计算</source>
        <translation>3. Load inertia referred to the motor shaft</translation>
    </message>
    <message>
        <source>4. 外力与摩擦力换算成电机端等效力矩</source>
        <translation>4. External force and friction as torque at the motor shaft</translation>
    </message>
    <message>
        <source>5. 电机最高转速判断</source>
        <translation>5. Motor speed check</translation>
    </message>
    <message>
        <source>6. 挑选电机</source>
        <translation>6. Motor selection</translation>
    </message>
    <message>
        <source>   第一阶段筛选符合</source>
        <translation>   First stage: motors that satisfy</translation>
    </message>
    <message>
        <source>	   JM &gt; JL/m  (m=15:负载惯量比)</source>
        <translation>	   JM &gt; JL/m  (m=15: load inertia ratio)</translation>
    </message>
    <message>
        <source>第一阶段筛选出组数:</source>
        <translation>Motors passing the first stage: </translation>
    </message>
    <message>
        <source>7. 电机加减速度最大扭矩计算</source>
        <translation>7. Peak torque in acceleration and deceleration</translation>
    </message>
    <message>
        <source>8. 单一行程扭力均方根值</source>
        <translation>8. RMS torque over one stroke</translation>
    </message>
    <message>
        <source>9. 伺服回生能量计算</source>
        <translation>9. Regenerated energy</translation>
    </message>
</context>
<context>
    <name>CatalogueView</name>
    <message>
        <source>驱动器型号</source>
        <translation>Drive model</translation>
    </message>
    <message>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <source>电机功率(kw)</source>
        <translation>Power(kw)</translation>
    </message>
    <message>
        <source>额定扭矩(N.m)</source>
        <translation>Rated torque(N.m)</translation>
    </message>
    <message>
        <source>最大扭矩(N.m)</source>
        <translation>Peak torque(N.m)</translation>
    </message>
    <message>
        <source>额定转速(rpm)</source>
        <translation>Rated speed(rpm)</translation>
    </message>
    <message>
        <source>最高转速(rpm)</source>
        <translation>Max speed(rpm)</translation>
    </message>
    <message>
        <source>转子转动惯量(10^-4kg.m^2)</source>
        <translation>Rotor inertia(10^-4kg.m^2)</translation>
    </message>
    <message>
        <source>EC电容储存能量(J)</source>
        <translation>EC capacitor energy(J)</translation>
    </message>
    <message>
        <source>电机法兰(mm)</source>
        <translation>Flange(mm)</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>转矩常数Kt(N.m/A)</source>
        <translation>Kt(N.m/A)</translation>
    </message>
    <message>
        <source>反电势常数Ke(V/krpm)</source>
        <translation>Ke(V/krpm)</translation>
    </message>
    <message>
        <source>线电阻R(Ω)</source>
        <translation>Resistance(Ω)</translation>
    </message>
    <message>
        <source>线电感L(mH)</source>
        <translation>Inductance(mH)</translation>
    </message>
    <message>
        <source>极对数</source>
        <translation>Pole pairs</translation>
    </message>
    <message>
        <source>热时间常数(min)</source>
        <translation>Thermal time constant(min)</translation>
    </message>
    <message>
        <source>额定温升(K)</source>
        <translation>Rated rise(K)</translation>
    </message>
    <message>
        <source>绝缘限值(℃)</source>
        <translation>Insulation limit(℃)</translation>
    </message>
    <message>
        <source>峰值曲线(rpm:N.m;…)</source>
        <translation>Peak curve(rpm:N.m;…)</translation>
    </message>
    <message>
        <source>峰值曲线电压(V)</source>
        <translation>Peak curve voltage(V)</translation>
    </message>
    <message>
        <source>连续曲线(rpm:N.m;…)</source>
        <translation>Continuous curve(rpm:N.m;…)</translation>
    </message>
    <message>
        <source>连续曲线电压(V)</source>
        <translation>Continuous curve voltage(V)</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>时间 (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>电机转速 (rpm)</source>
        <translation>Motor speed (rpm)</translation>
    </message>
    <message>
        <source>电机扭矩 (N·m)</source>
        <translation>Motor torque (N·m)</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>额定扭矩</source>
        <translation>Rated torque</translation>
    </message>
    <message>
        <source>最大扭矩</source>
        <translation>Peak torque</translation>
    </message>
    <message>
        <source>一个行程的运动曲线 — 电机 %1</source>
        <translation>Motion curves of one stroke — motor %1</translation>
    </message>
    <message>
        <source>工作循环的运动曲线 — 电机 %1</source>
        <translation>Motion curves of the duty cycle — motor %1</translation>
    </message>
    <message>
        <source>扭矩 (N·m)</source>
        <translation>Torque (N·m)</translation>
    </message>
    <message>
        <source>减速比扫描 — 电机 %1</source>
        <translation>Reduction ratio scan — motor %1</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>限值占比</source>
        <translation>Share of limit</translation>
    </message>
    <message>
        <source>最大限值占比</source>
        <translation>Largest share of limit</translation>
    </message>
    <message>
        <source>限值 (1)</source>
        <translation>Limit (1)</translation>
    </message>
    <message>
        <source>可行</source>
        <translation>Feasible</translation>
    </message>
    <message>
        <source>建议 %1</source>
        <translation>Suggested %1</translation>
    </message>
    <message>
        <source>扭矩–转速（电源 %1 V）— 电机 %2</source>
        <translation>Torque–speed (supply %1 V) — motor %2</translation>
    </message>
    <message>
        <source>最大扭矩（矩形，无曲线数据）</source>
        <translation>Peak torque (rectangle, no curve data)</translation>
    </message>
    <message>
        <source>额定扭矩（矩形，无曲线数据）</source>
        <translation>Rated torque (rectangle, no curve data)</translation>
    </message>
    <message>
        <source>瞬时扭矩（驱动）</source>
        <translation>Intermittent torque (driving)</translation>
    </message>
    <message>
        <source>瞬时扭矩（制动）</source>
        <translation>Intermittent torque (braking)</translation>
    </message>
    <message>
        <source>连续扭矩</source>
        <translation>Continuous torque</translation>
    </message>
    <message>
        <source>工作点轨迹</source>
        <translation>Path of operating points</translation>
    </message>
    <message>
        <source>Trms %1 N·m，%2 rpm</source>
        <translation>Trms %1 N·m, %2 rpm</translation>
    </message>
    <message>
        <source>绕组温度（自冷态起）— 电机 %1</source>
        <translation>Winding temperature from cold — motor %1</translation>
    </message>
    <message>
        <source>时间 (min)</source>
        <translation>Time (min)</translation>
    </message>
    <message>
        <source>绕组温度 (°C)</source>
        <translation>Winding temperature (°C)</translation>
    </message>
    <message>
        <source>绕组温度</source>
        <translation>Winding temperature</translation>
    </message>
    <message>
        <source>绝缘限值 %1 °C</source>
        <translation>Insulation limit %1 °C</translation>
    </message>
    <message>
        <source>限值减裕量 %1 °C</source>
        <translation>Limit less margin %1 °C</translation>
    </message>
    <message>
        <source>稳态最高 %1 °C（第 %2 个循环起）</source>
        <translation>Steady peak %1 °C (from cycle %2)</translation>
    </message>
</context>
<context>
    <name>ChartReading</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>横轴：%1，%2 至 %3</source>
        <translation>horizontal axis: %1, %2 to %3</translation>
    </message>
    <message>
        <source>左纵轴：%1，%2 至 %3</source>
        <translation>left axis: %1, %2 to %3</translation>
    </message>
    <message>
        <source>右纵轴：%1，%2 至 %3</source>
        <translation>right axis: %1, %2 to %3</translation>
    </message>
    <message>
        <source>曲线：%1</source>
        <translation>lines: %1</translation>
    </message>
    <message>
        <source>%1 %2 至 %3</source>
        <translation>%1 %2 to %3</translation>
    </message>
    <message>
        <source>区段：%1</source>
        <translation>spans: %1</translation>
    </message>
    <message>
        <source>标记：%1</source>
        <translation>marks: %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>用法</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>SUBCOMMAND</translation>
    </message>
    <message>
        <source>必填</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>位置参数</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>显示此帮助并退出</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>命令行上的伺服电机与驱动器选型。</source>
        <translation>Servo motor and drive sizing on the command line.</translation>
    </message>
    <message>
        <source>显示程序版本并退出</source>
        <translation>Display program version information and exit</translation>
    </message>
    <message>
        <source>设置数据库（默认：Data/sysQVT.qvt）</source>
        <translation>the settings database (default: Data/sysQVT.qvt)</translation>
    </message>
    <message>
        <source>用户自己的电机（默认：窗口所用的文件，在用户的数据文件夹中）</source>
        <translation>the user&apos;s own motors (default: the file the window uses, in the user&apos;s data folder)</translation>
    </message>
    <message>
        <source>text（默认）或 json；sweep 与 cycle 还可用 csv</source>
        <translation>text (default) or json; sweep and cycle also csv</translation>
    </message>
    <message>
        <source>zh 或 en：表格与报告的语言（默认：按区域设置，zh* 为中文，否则为英文）</source>
        <translation>zh or en: the language of the tables and reports (default: the locale&apos;s, zh* Chinese, else English)</translation>
    </message>
    <message>
        <source>1 到 4，或 ball-screw、rack-pinion、roller、conveyor</source>
        <translation>1 to 4, or ball-screw, rack-pinion, roller, conveyor</translation>
    </message>
    <message>
        <source>1 到 4，或 ball-screw、rack-pinion、roller、conveyor（默认：--params 的机构类型）</source>
        <translation>1 to 4, or ball-screw, rack-pinion, roller, conveyor (default: the kind of --params)</translation>
    </message>
    <message>
        <source>窗口“保存”的项目文件</source>
        <translation>a project file saved by the window (&quot;Save&quot;)</translation>
    </message>
    <message>
        <source>NAME=VALUE：某一行的值（NAME 为显示的名称，或该行的序号）</source>
        <translation>NAME=VALUE: a row&apos;s value (NAME as shown, or its index)</translation>
    </message>
    <message>
        <source>NAME=UNIT：窗口为该行提供的单位之一</source>
        <translation>NAME=UNIT: one of the units the window offers for the row</translation>
    </message>
    <message>
        <source>裕量策略文件（JSON）（默认：--params 中的策略，否则为默认值）</source>
        <translation>a margin policy file (JSON) (default: the policy of --params, else the defaults)</translation>
    </message>
    <message>
        <source>pdf、html 或 csv</source>
        <translation>pdf, html or csv</translation>
    </message>
    <message>
        <source>要写入的文件</source>
        <translation>the file to write</translation>
    </message>
    <message>
        <source>工作循环文件（JSON）：报告增加工作循环一节（默认：--params 中的工作循环）</source>
        <translation>a cycle file (JSON): the report gains the duty cycle&apos;s section (default: the cycle of --params)</translation>
    </message>
    <message>
        <source>NAME=FROM:TO:STEPS：从 FROM 到 TO 的 STEPS 个值，两端都含</source>
        <translation>NAME=FROM:TO:STEPS: STEPS values from FROM to TO, both included</translation>
    </message>
    <message>
        <source>工作循环文件（JSON）（默认：--params 中的工作循环）</source>
        <translation>the cycle file (JSON) (default: the cycle of --params)</translation>
    </message>
    <message>
        <source>MODEL：该电机在工作循环上的转速与转矩</source>
        <translation>MODEL: that motor&apos;s speed and torque over the cycle</translation>
    </message>
    <message>
        <source>工作循环文件（JSON）（默认：--params 中的工作循环，否则为参数表中的单次行程）</source>
        <translation>the cycle file (JSON) (default: the cycle of --params, else the table&apos;s stroke)</translation>
    </message>
    <message>
        <source>power（默认）、margin 或 inertia</source>
        <translation>power (default), margin or inertia</translation>
    </message>
    <message>
        <source>X：inertia 目标所求的惯量比（默认 5）</source>
        <translation>X: the inertia ratio the inertia objective aims at (default 5)</translation>
    </message>
    <message>
        <source>MOTOR：扫描该电机的减速比（与 --ratios 同用）</source>
        <translation>MOTOR: scan that motor&apos;s ratios (with --ratios)</translation>
    </message>
    <message>
        <source>FROM:TO：扫描的上下限，两端都含</source>
        <translation>FROM:TO: the bounds of the scan, both included</translation>
    </message>
    <message>
        <source>把 CSV 文件中的电机加入用户的电机，要么全部加入，要么一个也不加</source>
        <translation>add the motors of a CSV file to the user&apos;s, all or none</translation>
    </message>
    <message>
        <source>CSV 文件</source>
        <translation>the CSV file</translation>
    </message>
    <message>
        <source>用户的电机，导出为 CSV</source>
        <translation>the user&apos;s motors as CSV</translation>
    </message>
    <message>
        <source>要写入的文件（默认：标准输出）</source>
        <translation>the file to write (default: standard output)</translation>
    </message>
    <message>
        <source>向用户的电机添加一台电机</source>
        <translation>add one motor to the user&apos;s</translation>
    </message>
    <message>
        <source>FIELD=VALUE：电机的一个值（字段名同 CSV）</source>
        <translation>FIELD=VALUE: a value of the motor (field as in CSV)</translation>
    </message>
    <message>
        <source>删除用户的一台电机</source>
        <translation>remove one motor of the user&apos;s</translation>
    </message>
    <message>
        <source>驱动器型号</source>
        <translation>the drive model</translation>
    </message>
    <message>
        <source>电机型号</source>
        <translation>the motor model</translation>
    </message>
    <message>
        <source>1 到 7</source>
        <translation>1 to 7</translation>
    </message>
    <message>
        <source>V,V,...：按位置给出质量表中的值</source>
        <translation>V,V,...: the mass list&apos;s values by position</translation>
    </message>
    <message>
        <source>V,V,...：按位置给出惯量表中的值</source>
        <translation>V,V,...: the inertia list&apos;s values by position</translation>
    </message>
    <message>
        <source>质量直接填在惯量表中</source>
        <translation>the masses are typed into the inertia list</translation>
    </message>
    <message>
        <source>一种机构的默认参数</source>
        <translation>the default parameter set of a mechanism kind</translation>
    </message>
    <message>
        <source>在默认参数或项目文件上计算一次，可改动其中的行</source>
        <translation>one calculation on the defaults or a project file, rows changed</translation>
    </message>
    <message>
        <source>一次计算的报告，导出为 PDF、HTML 或 CSV</source>
        <translation>the report of one calculation as PDF, HTML or CSV</translation>
    </message>
    <message>
        <source>对某一行的每个取值各计算一次：结果列成一张表</source>
        <translation>one calculation per value of a row: a table of the results</translation>
    </message>
    <message>
        <source>每台电机在由运动与停顿组成的工作循环上的判定</source>
        <translation>every motor&apos;s verdict over a duty cycle of moves and dwells</translation>
    </message>
    <message>
        <source>每台电机直接驱动及配各个合适减速机的方案，排序；或扫描减速比</source>
        <translation>every motor with direct drive and each fitting reducer, ranked; a ratio scan</translation>
    </message>
    <message>
        <source>电机库：随程序提供的电机与用户的电机</source>
        <translation>the motor catalogue, the shipped motors and the user&apos;s</translation>
    </message>
    <message>
        <source>密度表</source>
        <translation>the density table</translation>
    </message>
    <message>
        <source>减速机表</source>
        <translation>the reducer table</translation>
    </message>
    <message>
        <source>驱动器表</source>
        <translation>the drive table</translation>
    </message>
    <message>
        <source>惯量计算器</source>
        <translation>the inertia calculator</translation>
    </message>
    <message>
        <source>可用选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>可用命令</source>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>N：只列排序中的前 N 个方案（1 到 1000000）</source>
        <translation>N: only the first N ranked trains (1 to 1000000)</translation>
    </message>
    <message>
        <source>utf-8|gbk：按这种编码读取文件（默认：按文件的字节判断）</source>
        <translation>utf-8|gbk: read the file in this encoding (default: as its bytes show)</translation>
    </message>
    <message>
        <source>NAME=VALUE：策略中的一个值（rms、peak、speed 以 % 计，inertia，ambient 以 °C 计，resistorFactor，supply 以 V 计，thermalMargin 以 K 计）</source>
        <translation>NAME=VALUE: a policy value (rms, peak, speed in %, inertia, ambient in °C, resistorFactor, supply in V, thermalMargin in K)</translation>
    </message>
    <message>
        <source>V：驱动器的交流供电线电压有效值，同 --margin supply=V</source>
        <translation>V: the AC supply of the drives, rms line to line, as --margin supply=V</translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <source>没有用户电机库：请用 --user-catalogue PATH 给出</source>
        <translation>no user catalogue: give one with --user-catalogue PATH</translation>
    </message>
    <message>
        <source>%1：无法打开</source>
        <translation>%1: cannot be opened</translation>
    </message>
    <message>
        <source>%1：无法读取</source>
        <translation>%1: cannot be read</translation>
    </message>
    <message>
        <source>没有叫“%1”的电机字段</source>
        <translation>no motor field is called &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 的值%2：“%3”</source>
        <translation>the value of %1 %2: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--format csv 只用于 sweep、cycle 与 optimize；其他命令输出 text 或 json</source>
        <translation>--format csv is for sweep, cycle and optimize; other commands write text or json</translation>
    </message>
    <message>
        <source>--ratios 应为 FROM:TO，两个数，%1 &lt;= FROM &lt;= TO &lt;= %2，给的是“%3”</source>
        <translation>--ratios expects FROM:TO, two numbers with %1 &lt;= FROM &lt;= TO &lt;= %2, got &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1：FROM %2</source>
        <translation>%1: FROM %2</translation>
    </message>
    <message>
        <source>%1：TO %2</source>
        <translation>%1: TO %2</translation>
    </message>
    <message>
        <source>--top 应为 1 到 %1 的整数，给的是“%2”</source>
        <translation>--top expects a whole number from 1 to %1, got &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1：超出范围</source>
        <translation>%1: it is out of range</translation>
    </message>
    <message>
        <source>--inertia-target 应为不小于 0 的数，给的是“%1”</source>
        <translation>--inertia-target expects a number of 0 or more, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scan MOTOR 与 --ratios FROM:TO 要一起给</source>
        <translation>--scan MOTOR and --ratios FROM:TO go together</translation>
    </message>
    <message>
        <source>未知的机构类型“%1”：请用 1 到 4，或 ball-screw、rack-pinion、roller、conveyor</source>
        <translation>unknown kind &apos;%1&apos;: use 1 to 4 or ball-screw, rack-pinion, roller, conveyor</translation>
    </message>
    <message>
        <source>未知的形状“%1”：请用 1 到 7</source>
        <translation>unknown shape &apos;%1&apos;: use 1 to 7</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>is out of range</translation>
    </message>
    <message>
        <source>不是数字</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>未知的行“%1”</source>
        <translation>unknown row &apos;%1&apos;</translation>
    </message>
    <message>
        <source>应为 NAME=VALUE，给的是“%1”</source>
        <translation>expected NAME=VALUE, got &apos;%1&apos;</translation>
    </message>
    <message>
        <source>这个版本只有中文：--lang en 需要随 Qt 构建的英文文本</source>
        <translation>this build speaks Chinese only: --lang en needs the English texts, built with Qt</translation>
    </message>
    <message>
        <source>这个形状的%1表有 %2 行，给了 %3 个值</source>
        <translation>the %1 list of this shape has %2 rows, %3 values given</translation>
    </message>
    <message>
        <source>%1表的第 %2 个值%3：“%4”</source>
        <translation>value %2 of the %1 list %3: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>惯量</source>
        <translation>inertia</translation>
    </message>
    <message>
        <source>未知的电机“%1”：请给出电机库中的电机型号</source>
        <translation>unknown motor &apos;%1&apos;: give a motor model of the catalogue</translation>
    </message>
    <message>
        <source>请用 --cycle FILE 给出工作循环，或用 --params FILE 给出含工作循环的项目文件</source>
        <translation>give the cycle with --cycle FILE or a project file that holds one with --params FILE</translation>
    </message>
    <message>
        <source>这个 servosel-cli 构建时没有 Qt：export 只能写 csv</source>
        <translation>this servosel-cli was built without Qt: export writes csv only</translation>
    </message>
    <message>
        <source>缺少命令：可用的命令见 --help</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>缺少必填的 %1</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>%1 缺少值（需要 %2 个 %3）</source>
        <translation>%1: %2 required %3 missing</translation>
    </message>
    <message>
        <source>%1 最多给 %2 次，给了 %3 次</source>
        <translation>%1: At Most %2 required but received %3</translation>
    </message>
    <message>
        <source>%1 至少要 %2 个值，给了 %3 个</source>
        <translation>%1: At least %2 required but received %3</translation>
    </message>
    <message>
        <source>%2 要 %1 个值，给了 %3 个</source>
        <translation>Expected exactly %1 arguments to %2, got %3</translation>
    </message>
    <message>
        <source>不认识的参数：%1</source>
        <translation>The following argument was not expected: %1</translation>
    </message>
    <message>
        <source>不认识的几个参数：%1</source>
        <translation>The following arguments were not expected: %1</translation>
    </message>
    <message>
        <source>%1 的值 %2 不是可选的值（%3）</source>
        <translation>%1: %2 not in {%3}</translation>
    </message>
    <message>
        <source>%1 的值 %2 无法识别</source>
        <translation>Could not convert: %1 = %2</translation>
    </message>
    <message>
        <source>%1 是开关，不带值</source>
        <translation>%1: too many inputs for a flag</translation>
    </message>
    <message>
        <source>命令行有误：%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>--kind %1 与项目文件不符，项目文件的机构类型是 %2（%3）</source>
        <translation>--kind %1 contradicts the project file, which is of kind %2 (%3)</translation>
    </message>
    <message>
        <source>%1 的单位应为 %2 之一，不能是“%3”</source>
        <translation>the unit of %1 must be one of %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>请用 --kind K 给出机构类型，或用 --params FILE 给出项目文件</source>
        <translation>give the mechanism with --kind K or a project file with --params FILE</translation>
    </message>
    <message>
        <source>--vary 应为 NAME=FROM:TO:STEPS，给的是“%1”：%2</source>
        <translation>--vary expects NAME=FROM:TO:STEPS, got &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>缺少 NAME=</source>
        <translation>no NAME=</translation>
    </message>
    <message>
        <source>要有 FROM:TO:STEPS 三部分</source>
        <translation>three parts FROM:TO:STEPS are needed</translation>
    </message>
    <message>
        <source>FROM %1</source>
        <translation>FROM %1</translation>
    </message>
    <message>
        <source>TO %1</source>
        <translation>TO %1</translation>
    </message>
    <message>
        <source>STEPS 应为 1 到 %1 的整数</source>
        <translation>STEPS must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>%1 的值“%2”：%3</source>
        <translation>the value &apos;%2&apos; of %1: %3</translation>
    </message>
</context>
<context>
    <name>CycleCommand</name>
    <message>
        <source>循环时间(s): </source>
        <translation>Cycle time(s): </translation>
    </message>
    <message>
        <source>电机：</source>
        <translation>Motor: </translation>
    </message>
</context>
<context>
    <name>CycleEditing</name>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>Distance (mm)</translation>
    </message>
    <message>
        <source>停留时间(s)</source>
        <translation>Dwell time (s)</translation>
    </message>
    <message>
        <source>速度(m/min)</source>
        <translation>Speed (m/min)</translation>
    </message>
    <message>
        <source>加速时间(s)</source>
        <translation>Accel. time (s)</translation>
    </message>
    <message>
        <source>减速时间(s)</source>
        <translation>Decel. time (s)</translation>
    </message>
    <message>
        <source>S曲线比例(0-1)</source>
        <translation>S-curve share (0-1)</translation>
    </message>
    <message>
        <source>负载(kg)</source>
        <translation>Payload (kg)</translation>
    </message>
    <message>
        <source>外力(N)</source>
        <translation>Ext. force (N)</translation>
    </message>
</context>
<context>
    <name>CycleErrorText</name>
    <message>
        <source>数字</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>true 或 false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>数组</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>文件太大，不会是工作循环文件</source>
        <translation>too large for a cycle file</translation>
    </message>
    <message>
        <source>不是有效的 JSON</source>
        <translation>not valid JSON</translation>
    </message>
    <message>
        <source>嵌套层数太多</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>重复给出</source>
        <translation>given twice</translation>
    </message>
    <message>
        <source>未知的键</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>停顿段中不能有此项</source>
        <translation>not allowed in a dwell</translation>
    </message>
    <message>
        <source>必须是%1</source>
        <translation>must be %1</translation>
    </message>
    <message>
        <source>缺少此项</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>必须有 &quot;move&quot; 或 &quot;dwell&quot; 两者之一</source>
        <translation>must have either &quot;move&quot; or &quot;dwell&quot;</translation>
    </message>
    <message>
        <source>必须是有限的数</source>
        <translation>must be a finite number</translation>
    </message>
    <message>
        <source>必须大于 0</source>
        <translation>must be greater than 0</translation>
    </message>
    <message>
        <source>必须大于或等于 0</source>
        <translation>must be 0 or more</translation>
    </message>
    <message>
        <source>不能为 0</source>
        <translation>must not be 0</translation>
    </message>
    <message>
        <source>必须在 %1 到 %2 之间</source>
        <translation>must be from %1 to %2</translation>
    </message>
    <message>
        <source>只用于滚珠丝杠和齿轮齿条</source>
        <translation>only for the ball screw and the rack and pinion</translation>
    </message>
    <message>
        <source>必须大于 0：滚筒和输送带只能向前移动</source>
        <translation>must be greater than 0: the roller and the conveyor move forward only</translation>
    </message>
    <message>
        <source>至少要有一个移动段</source>
        <translation>must hold at least one move</translation>
    </message>
    <message>
        <source>顶层</source>
        <translation>top level</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1（取自参数表的 %2）</source>
        <translation>%1 (taken from the table&apos;s %2)</translation>
    </message>
    <message>
        <source>大小必须在 %1 到 %2 之间（正负均可）</source>
        <translation>must be from %1 to %2 in size, either sign</translation>
    </message>
</context>
<context>
    <name>CycleReport</name>
    <message>
        <source>------------工作循环	Duty Cycle------------</source>
        <translation>------------Duty cycle	Duty Cycle------------</translation>
    </message>
    <message>
        <source>1. 机构（参数表的计算）</source>
        <translation>1. Mechanism (from the parameter table)</translation>
    </message>
    <message>
        <source>  循环时间 = Σ 各段时间 = </source>
        <translation>  cycle time = Σ segment times = </translation>
    </message>
    <message>
        <source>  M = ML + MT + 载荷 = </source>
        <translation>  M = ML + MT + payload = </translation>
    </message>
    <message>
        <source>  J = JL + ( 载荷 + 配重 ) * r^2 = </source>
        <translation>  J = JL + ( payload + counterweight ) * r^2 = </translation>
    </message>
    <message>
        <source>  G = ( M - 配重 ) * g * sin(倾角) = </source>
        <translation>  G = ( M - counterweight ) * g * sin(incline) = </translation>
    </message>
    <message>
        <source>  Ff = μ * M * g * cos(倾角) = </source>
        <translation>  Ff = μ * M * g * cos(incline) = </translation>
    </message>
    <message>
        <source>  F负载 = G + s * ( Ff + F ) = </source>
        <translation>  Fload = G + s * ( Ff + F ) = </translation>
    </message>
    <message>
        <source>  Ts = F负载 * r * η = </source>
        <translation>  Ts = Fload * r * η = </translation>
    </message>
    <message>
        <source>（负载驱动电机）</source>
        <translation> (the load drives the motor)</translation>
    </message>
    <message>
        <source>  Ts = F负载 * r / η = </source>
        <translation>  Ts = Fload * r / η = </translation>
    </message>
    <message>
        <source>（行程过短，速度曲线为三角形）</source>
        <translation> (stroke too short: triangular speed profile)</translation>
    </message>
    <message>
        <source>  αA = ωp / ( tA&apos; * ( 1 - 平滑/2 ) ) = </source>
        <translation>  αA = ωp / ( tA&apos; * ( 1 - smoothing/2 ) ) = </translation>
    </message>
    <message>
        <source>  αA = ωp / ( tA * ( 1 - 平滑/2 ) ) = </source>
        <translation>  αA = ωp / ( tA * ( 1 - smoothing/2 ) ) = </translation>
    </message>
    <message>
        <source>  αD = ωp / ( tD&apos; * ( 1 - 平滑/2 ) ) = </source>
        <translation>  αD = ωp / ( tD&apos; * ( 1 - smoothing/2 ) ) = </translation>
    </message>
    <message>
        <source>  αD = ωp / ( tD * ( 1 - 平滑/2 ) ) = </source>
        <translation>  αD = ωp / ( tD * ( 1 - smoothing/2 ) ) = </translation>
    </message>
    <message>
        <source>（制动器保持负载）</source>
        <translation> (the brake holds the load)</translation>
    </message>
    <message>
        <source>  Th = ( ML + MT - 配重 ) * g * sin(倾角) * r = </source>
        <translation>  Th = ( ML + MT - counterweight ) * g * sin(incline) * r = </translation>
    </message>
    <message>
        <source>2. 各段负载与速度曲线（s：运动方向，前进或向上为 +1）</source>
        <translation>2. Load and speed profile of each segment (s: direction of motion, +1 forward or up)</translation>
    </message>
    <message>
        <source>  段%1：停留 %2(sec)</source>
        <translation>  Segment %1: dwell %2(sec)</translation>
    </message>
    <message>
        <source>  段%1：移动 %2(mm)，s = %3，平滑 %4</source>
        <translation>  Segment %1: move %2(mm), s = %3, smoothing %4</translation>
    </message>
    <message>
        <source>3. 电机 %1 在整个循环中的扭矩</source>
        <translation>3. Torque of motor %1 over the whole cycle</translation>
    </message>
    <message>
        <source>  Trms = √( ∫T^2 dt / 循环时间 ) = </source>
        <translation>  Trms = √( ∫T^2 dt / cycle time ) = </translation>
    </message>
    <message>
        <source>，转速 </source>
        <translation>, at speed </translation>
    </message>
    <message>
        <source>  PR = ER / 循环时间 = </source>
        <translation>  PR = ER / cycle time = </translation>
    </message>
    <message>
        <source>4. 电机与驱动器的检查（扭矩–转速范围、电流、绕组温度）</source>
        <translation>4. Motor and drive checks (torque–speed envelope, current, winding temperature)</translation>
    </message>
</context>
<context>
    <name>CycleSection</name>
    <message>
        <source>循环时间 %1 s，最高转速 %2 rpm</source>
        <translation>Cycle time %1 s, maximum speed %2 rpm</translation>
    </message>
    <message>
        <source>；电机 %1：Trms %2 N·m，峰值扭矩 %3 N·m，再生能量 %4 J</source>
        <translation>; motor %1: Trms %2 N·m, peak torque %3 N·m, regenerated energy %4 J</translation>
    </message>
</context>
<context>
    <name>CycleTables</name>
    <message>
        <source>开始(s)</source>
        <translation>Start(s)</translation>
    </message>
    <message>
        <source>时长(s)</source>
        <translation>Duration(s)</translation>
    </message>
    <message>
        <source>距离(mm)</source>
        <translation>Distance(mm)</translation>
    </message>
    <message>
        <source>峰值转速(rpm)</source>
        <translation>Peak speed(rpm)</translation>
    </message>
    <message>
        <source>负载惯量(kg*m^2)</source>
        <translation>Load inertia(kg*m^2)</translation>
    </message>
    <message>
        <source>静扭矩(N.m)</source>
        <translation>Static torque(N.m)</translation>
    </message>
    <message>
        <source>峰值扭矩(N.m)</source>
        <translation>Peak torque(N.m)</translation>
    </message>
    <message>
        <source>峰值扭矩转速(rpm)</source>
        <translation>Speed at peak(rpm)</translation>
    </message>
    <message>
        <source>最高转速(rpm)</source>
        <translation>Max speed(rpm)</translation>
    </message>
    <message>
        <source>惯量比</source>
        <translation>Inertia ratio</translation>
    </message>
    <message>
        <source>再生能量(J)</source>
        <translation>Regen energy(J)</translation>
    </message>
    <message>
        <source>制动电阻能量(J)</source>
        <translation>Resistor energy(J)</translation>
    </message>
    <message>
        <source>制动电阻功率(W)</source>
        <translation>Resistor power(W)</translation>
    </message>
    <message>
        <source>限值占比</source>
        <translation>Share of limit</translation>
    </message>
    <message>
        <source>转速(rpm)</source>
        <translation>Speed(rpm)</translation>
    </message>
    <message>
        <source>扭矩(N.m)</source>
        <translation>Torque(N.m)</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>段</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>停留</source>
        <translation>Dwell</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>驱动器型号</source>
        <translation>Drive model</translation>
    </message>
    <message>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>DatabaseFailureText</name>
    <message>
        <source>加载数据出错</source>
        <translation>Error loading data</translation>
    </message>
    <message>
        <source>读取数据出错</source>
        <translation>Error reading data</translation>
    </message>
    <message>
        <source>设置数据库缺少数据表(旧版设置文件)：</source>
        <translation>The settings database lacks a table (older settings file): </translation>
    </message>
    <message>
        <source>无法读取设置数据库的英文文本表 %1（%2），其中的文字以中文显示</source>
        <translation>Cannot read the settings database&apos;s English text table %1 (%2); its texts are shown in Chinese</translation>
    </message>
    <message>
        <source>设置数据库的数据表 %1 第 %2 行的 %3 不可用，该行不予采用</source>
        <translation>The settings database&apos;s table %1, row %2: its %3 cannot be used, so the row is left out</translation>
    </message>
</context>
<context>
    <name>DriveTrainTables</name>
    <message>
        <source>机座(mm)</source>
        <translation>Frame(mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>效率</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>输入惯量(10^-4 kg*m^2)</source>
        <translation>Input inertia(10^-4 kg*m^2)</translation>
    </message>
    <message>
        <source>额定输出扭矩(N.m)</source>
        <translation>Rated output torque(N.m)</translation>
    </message>
    <message>
        <source>急停输出扭矩(N.m)</source>
        <translation>E-stop output torque(N.m)</translation>
    </message>
    <message>
        <source>最高输入转速(rpm)</source>
        <translation>Max input speed(rpm)</translation>
    </message>
    <message>
        <source>背隙(arcmin)</source>
        <translation>Backlash(arcmin)</translation>
    </message>
    <message>
        <source>母线电压(V)</source>
        <translation>Bus voltage(V)</translation>
    </message>
    <message>
        <source>内置电阻功率(W)</source>
        <translation>Built-in resistor power(W)</translation>
    </message>
    <message>
        <source>内置电阻(Ω)</source>
        <translation>Built-in resistor(Ω)</translation>
    </message>
    <message>
        <source>最小外接电阻(Ω)</source>
        <translation>Min external resistor(Ω)</translation>
    </message>
    <message>
        <source>减速机型号</source>
        <translation>Reducer model</translation>
    </message>
    <message>
        <source>级数</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>驱动器型号</source>
        <translation>Drive model</translation>
    </message>
    <message>
        <source>额定电流(A)</source>
        <translation>Rated current (A)</translation>
    </message>
    <message>
        <source>最大电流(A)</source>
        <translation>Maximum current (A)</translation>
    </message>
    <message>
        <source>最大电流时间(s)</source>
        <translation>Maximum current time (s)</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>磁盘只读</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>读写出错（错误码 %1）</source>
        <translation>read/write error (error code %1)</translation>
    </message>
    <message>
        <source>无法导出报告：%1（%2）</source>
        <translation>Cannot export the report: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileTargets</name>
    <message>
        <source>还没有可导出的计算结果，请先按“计算”。</source>
        <translation>There are no results to export yet; press &quot;Calculate&quot; first.</translation>
    </message>
</context>
<context>
    <name>InertiaCalculator</name>
    <message>
        <source>参数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>InertiaShapes</name>
    <message>
        <source>【计算质量】
 m1=π*D1^2*W/4*ρ
m2=π*D2^2*W/4*ρ

【计算惯量】
传动齿轮惯量I1=m1*D1^2/8
负载齿轮惯量I2=m2*D2^2/8
换算至电机端总惯量I=I1+I2*(G1/G2)^2</source>
        <translation>[Calculate mass]
 m1=π*D1^2*W/4*ρ
m2=π*D2^2*W/4*ρ

[Calculate inertia]
Driving gear I1=m1*D1^2/8
Load gear I2=m2*D2^2/8
Total at the motor I=I1+I2*(G1/G2)^2</translation>
    </message>
    <message>
        <source>【计算质量】
 m=π*RO^2*L*ρ

【计算惯量】
I=m*RO^2/2</source>
        <translation>[Calculate mass]
 m=π*RO^2*L*ρ

[Calculate inertia]
I=m*RO^2/2</translation>
    </message>
    <message>
        <source>【计算质量】
 m=π*(RO^2-R1^2)*L*ρ

【计算惯量】
I=m/2*(RO^2+R1^2)</source>
        <translation>[Calculate mass]
 m=π*(RO^2-R1^2)*L*ρ

[Calculate inertia]
I=m/2*(RO^2+R1^2)</translation>
    </message>
    <message>
        <source>【计算惯量】
I=1/10*π*ρ*RO^4*L</source>
        <translation>[Calculate inertia]
I=1/10*π*ρ*RO^4*L</translation>
    </message>
    <message>
        <source>【计算质量】
 m1=π*D1^2*W/4*ρ
m2=π*D2^2*W/4*ρ

【计算惯量】
传动齿轮惯量I1=m1*D1^2/8
负载齿轮惯量I2=m2*D2^2/8
换算至电机端总惯量I=I1+I2*(D1/D2)^2</source>
        <translation>[Calculate mass]
 m1=π*D1^2*W/4*ρ
m2=π*D2^2*W/4*ρ

[Calculate inertia]
Driving gear I1=m1*D1^2/8
Load gear I2=m2*D2^2/8
Total at the motor I=I1+I2*(D1/D2)^2</translation>
    </message>
    <message>
        <source>【计算惯量】
I=(1/2)*π*ρ*L*(R1^4+2*R1^3*(R0-R1)+2*R1^2*(R0-R1)^2+R1*(R0-R1)^3+(R0-R1)^4)/5)</source>
        <translation>[Calculate inertia]
I=(1/2)*π*ρ*L*(R1^4+2*R1^3*(R0-R1)+2*R1^2*(R0-R1)^2+R1*(R0-R1)^3+(R0-R1)^4)/5)</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>比重</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>外径</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>内径</source>
        <translation>Inner diameter</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>传动端齿轮直径</source>
        <translation>Driving gear diameter</translation>
    </message>
    <message>
        <source>负载齿轮直径</source>
        <translation>Load gear diameter</translation>
    </message>
    <message>
        <source>轮宽</source>
        <translation>Gear width</translation>
    </message>
    <message>
        <source>传动端齿轮齿数</source>
        <translation>Driving gear teeth</translation>
    </message>
    <message>
        <source>负载端齿轮齿数</source>
        <translation>Load gear teeth</translation>
    </message>
    <message>
        <source>传动轮质量</source>
        <translation>Driving gear mass</translation>
    </message>
    <message>
        <source>负载轮质量</source>
        <translation>Load gear mass</translation>
    </message>
    <message>
        <source>质量计算结果：</source>
        <translation>Calculated mass:</translation>
    </message>
    <message>
        <source>惯量计算结果：</source>
        <translation>Calculated inertia:</translation>
    </message>
    <message>
        <source>【计算质量】
 m=π*RO^2*L*p;

【计算惯量】
I=m*RO^2/2</source>
        <translation>[Calculate mass]
 m=π*RO^2*L*p;

[Calculate inertia]
I=m*RO^2/2</translation>
    </message>
    <message>
        <source>请确保质量已知复选框未被勾选</source>
        <translation>Please make sure the &quot;Mass known&quot; box is not checked</translation>
    </message>
    <message>
        <source>%1 无法算出：结果不是有限的非负数，请检查输入的尺寸与密度</source>
        <translation>%1 cannot be computed: the result is not a finite number of 0 or more; check the dimensions and density entered</translation>
    </message>
</context>
<context>
    <name>MachineColumns</name>
    <message>
        <source>包络占比(%)</source>
        <translation>Envelope share (%)</translation>
    </message>
    <message>
        <source>持续扭矩占比(%)</source>
        <translation>Continuous torque share (%)</translation>
    </message>
    <message>
        <source>峰值电流占比(%)</source>
        <translation>Peak current share (%)</translation>
    </message>
    <message>
        <source>有效电流占比(%)</source>
        <translation>RMS current share (%)</translation>
    </message>
    <message>
        <source>绕组温度(°C)</source>
        <translation>Winding temperature (°C)</translation>
    </message>
    <message>
        <source>判定依据</source>
        <translation>Judged on</translation>
    </message>
    <message>
        <source>按额定值判定（无曲线数据）</source>
        <translation>judged on the ratings (no curve data)</translation>
    </message>
    <message>
        <source>按厂家曲线判定</source>
        <translation>judged on the maker&apos;s curves</translation>
    </message>
    <message>
        <source>按电气常数判定</source>
        <translation>judged on the electrical constants</translation>
    </message>
</context>
<context>
    <name>MachineReport</name>
    <message>
        <source>（超出限值）</source>
        <translation> (beyond the limit)</translation>
    </message>
    <message>
        <source>  最不利工作点：t = %1(sec)，N = %2(rpm)，T = %3(N.m)，%4</source>
        <translation>  Worst operating point: t = %1(sec), N = %2(rpm), T = %3(N.m), %4</translation>
    </message>
    <message>
        <source>驱动</source>
        <translation>driving</translation>
    </message>
    <message>
        <source>制动</source>
        <translation>braking</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>supply</translation>
    </message>
    <message>
        <source>  T_int = 厂家曲线按电源电压折算 = </source>
        <translation>  T_int = maker&apos;s curve moved to the supply = </translation>
    </message>
    <message>
        <source>  T_int = Tmax（N ≤ Nmax）= </source>
        <translation>  T_int = Tmax (N ≤ Nmax) = </translation>
    </message>
    <message>
        <source>  Nmean = ∫|N| dt / 循环时间 = </source>
        <translation>  Nmean = ∫|N| dt / cycle time = </translation>
    </message>
    <message>
        <source>  Tc = 连续扭矩(Nmean) = </source>
        <translation>  Tc = continuous torque(Nmean) = </translation>
    </message>
    <message>
        <source>  P = 3 * R/2 * I^2，dθ/dt = ( P * Rth - θ ) / τ，Rth：额定扭矩时温升为额定温升</source>
        <translation>  P = 3 * R/2 * I^2, dθ/dt = ( P * Rth - θ ) / τ, Rth: the rated torque held gives the rated rise</translation>
    </message>
    <message>
        <source>  θ0 = F / ( 1 - e^(-循环时间/τ) ) = </source>
        <translation>  θ0 = F / ( 1 - e^(-cycle time/τ) ) = </translation>
    </message>
    <message>
        <source>  绕组最高温度 = 环境温度 + θmax = </source>
        <translation>  Highest winding temperature = ambient + θmax = </translation>
    </message>
    <message>
        <source>，自冷态起第 %1 个循环达到稳态（差 1 K 以内）</source>
        <translation>, steady (within 1 K) from cycle %1 after a cold start</translation>
    </message>
    <message>
        <source>电机 %1 与驱动器 %2（电源 %3 V）</source>
        <translation>Motor %1 with drive %2 (supply %3 V)</translation>
    </message>
    <message>
        <source>  按额定值判定（无曲线数据）</source>
        <translation>  Judged on its ratings (no curve data)</translation>
    </message>
</context>
<context>
    <name>MarginPolicyDialog</name>
    <message>
        <source>有效扭矩上限(&amp;R)：额定扭矩（降额后）的</source>
        <translation>&amp;RMS torque limit, share of the rated torque (derated)</translation>
    </message>
    <message>
        <source>峰值扭矩上限(&amp;P)：最大扭矩的</source>
        <translation>&amp;Peak torque limit, share of the peak torque</translation>
    </message>
    <message>
        <source>转速上限(&amp;S)：最高转速的</source>
        <translation>&amp;Speed limit, share of the maximum speed</translation>
    </message>
    <message>
        <source>惯量比上限(&amp;I)</source>
        <translation>&amp;Inertia ratio limit</translation>
    </message>
    <message>
        <source> 倍</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>环境温度(&amp;T)：40 °C 以上每开尔文额定扭矩降 1 %</source>
        <translation>Ambient &amp;temperature: rated torque falls 1 % per kelvin above 40 °C</translation>
    </message>
    <message>
        <source>制动电阻安全系数(&amp;F)</source>
        <translation>Braking resistor safety &amp;factor</translation>
    </message>
    <message>
        <source>供电电压(&amp;V)：交流线电压有效值</source>
        <translation>Supply &amp;voltage: AC, rms line to line</translation>
    </message>
    <message>
        <source>绕组温度裕量(&amp;W)：低于绝缘等级限值</source>
        <translation>&amp;Winding temperature margin below the insulation limit</translation>
    </message>
</context>
<context>
    <name>MechanismKind</name>
    <message>
        <source>滚珠导螺</source>
        <translation>Ball screw</translation>
    </message>
    <message>
        <source>齿条传动</source>
        <translation>Rack and pinion</translation>
    </message>
    <message>
        <source>滚筒装置</source>
        <translation>Roller feed</translation>
    </message>
    <message>
        <source>传送带运输</source>
        <translation>Belt conveyor</translation>
    </message>
</context>
<context>
    <name>OptimiserTables</name>
    <message>
        <source>通过</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>直连</source>
        <translation>Direct drive</translation>
    </message>
    <message>
        <source>驱动器</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>减速机</source>
        <translation>Reducer</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>功率(kW)</source>
        <translation>Power(kW)</translation>
    </message>
    <message>
        <source>峰值扭矩(N.m)</source>
        <translation>Peak torque(N.m)</translation>
    </message>
    <message>
        <source>最高转速(rpm)</source>
        <translation>Max speed(rpm)</translation>
    </message>
    <message>
        <source>惯量比</source>
        <translation>Inertia ratio</translation>
    </message>
    <message>
        <source>减速机RMS占比</source>
        <translation>Reducer RMS share</translation>
    </message>
    <message>
        <source>减速机峰值占比</source>
        <translation>Reducer peak share</translation>
    </message>
    <message>
        <source>减速机转速占比</source>
        <translation>Reducer speed share</translation>
    </message>
    <message>
        <source>限值占比</source>
        <translation>Share of limit</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>RMS占比</source>
        <translation>RMS share</translation>
    </message>
    <message>
        <source>峰值占比</source>
        <translation>Peak share</translation>
    </message>
    <message>
        <source>转速占比</source>
        <translation>Speed share</translation>
    </message>
    <message>
        <source>惯量比占比</source>
        <translation>Inertia share</translation>
    </message>
</context>
<context>
    <name>OptimizeCommand</name>
    <message>
        <source>减速比扫描：</source>
        <translation>Ratio scan: </translation>
    </message>
    <message>
        <source>可行范围：无</source>
        <translation>Feasible range: none</translation>
    </message>
    <message>
        <source>可行范围：</source>
        <translation>Feasible range: </translation>
    </message>
    <message>
        <source>建议减速比：</source>
        <translation>Ratio to order: </translation>
    </message>
    <message>
        <source>优化目标：</source>
        <translation>Objective: </translation>
    </message>
    <message>
        <source>每台电机的最佳组合</source>
        <translation>Best combination of each motor</translation>
    </message>
    <message>
        <source>参数表的行程：%1</source>
        <translation>the table&apos;s stroke: %1</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>设置数据库</source>
        <translation>the settings database</translation>
    </message>
    <message>
        <source>用户电机库</source>
        <translation>the user&apos;s motor catalogue</translation>
    </message>
    <message>
        <source>%1 是本程序自己的数据文件（%2），不能写入导出的内容</source>
        <translation>%1 is one of the program&apos;s own data files (%2): an export is not written over it</translation>
    </message>
</context>
<context>
    <name>ParameterEditing</name>
    <message>
        <source>编辑框中输入了不合法的Value值！</source>
        <translation>The edit box holds an invalid Value!</translation>
    </message>
</context>
<context>
    <name>ParameterTable</name>
    <message>
        <source>Desprition</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>PolicyErrorText</name>
    <message>
        <source>必须大于或等于 %1</source>
        <translation>must be at least %1</translation>
    </message>
    <message>
        <source>必须大于 %1</source>
        <translation>must be greater than %1</translation>
    </message>
    <message>
        <source>必须大于或等于 %1 且不大于 %2</source>
        <translation>must be at least %1 and at most %2</translation>
    </message>
    <message>
        <source>必须大于 %1 且不大于 %2</source>
        <translation>must be greater than %1 and at most %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>文件太大，不会是裕量设置文件</source>
        <translation>too large for a policy file</translation>
    </message>
    <message>
        <source>不是有效的 JSON</source>
        <translation>not valid JSON</translation>
    </message>
    <message>
        <source>必须是对象</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>重复给出</source>
        <translation>given twice</translation>
    </message>
    <message>
        <source>未知的键：可用 %1</source>
        <translation>unknown key: use %1</translation>
    </message>
    <message>
        <source>必须是数字</source>
        <translation>must be a number</translation>
    </message>
    <message>
        <source>应写作 NAME=VALUE</source>
        <translation>expected NAME=VALUE</translation>
    </message>
    <message>
        <source>顶层</source>
        <translation>top level</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileText</name>
    <message>
        <source>第 %1 行参数（%2）</source>
        <translation>parameter row %1 (%2)</translation>
    </message>
    <message>
        <source>第 %1 行参数</source>
        <translation>parameter row %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>项目文件已损坏：%1</source>
        <translation>The project file is damaged: %1</translation>
    </message>
    <message>
        <source>无法打开项目文件：%1（%2）</source>
        <translation>Cannot open the project file: %1 (%2)</translation>
    </message>
    <message>
        <source>不是本程序的项目文件</source>
        <translation>Not a project file of this program</translation>
    </message>
    <message>
        <source>项目文件的版本 %1 不受支持（本程序读取版本 %2）</source>
        <translation>Project file version %1 is not supported (this program reads version %2)</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>第 %1 行附近不是合法的 JSON</source>
        <translation>not valid JSON near line %1</translation>
    </message>
    <message>
        <source>有数值超出范围</source>
        <translation>a number is out of range</translation>
    </message>
    <message>
        <source>缺少版本号</source>
        <translation>the version number is missing</translation>
    </message>
    <message>
        <source>缺少机构类型</source>
        <translation>the mechanism type is missing</translation>
    </message>
    <message>
        <source>机构类型 %1 不存在（应为 1 到 %2）</source>
        <translation>mechanism type %1 does not exist (it must be 1 to %2)</translation>
    </message>
    <message>
        <source>缺少参数表</source>
        <translation>the parameter table is missing</translation>
    </message>
    <message>
        <source>%1的参数表应有 %2 行，文件中只有 %3 行</source>
        <translation>the parameter table of %1 should have %2 rows, the file has only %3</translation>
    </message>
    <message>
        <source>%1的格式不对</source>
        <translation>%1 is malformed</translation>
    </message>
    <message>
        <source>%1缺少名称</source>
        <translation>%1 has no name</translation>
    </message>
    <message>
        <source>%1的值不是数字</source>
        <translation>the value of %1 is not a number</translation>
    </message>
    <message>
        <source>%1缺少单位</source>
        <translation>%1 has no unit</translation>
    </message>
    <message>
        <source>%1的单位超过 %2 字节</source>
        <translation>the unit of %1 is longer than %2 bytes</translation>
    </message>
    <message>
        <source>工作循环（cycle）不是 JSON 对象</source>
        <translation>the duty cycle (cycle) is not a JSON object</translation>
    </message>
    <message>
        <source>裕量设置（policy）不是 JSON 对象</source>
        <translation>the margins (policy) are not a JSON object</translation>
    </message>
    <message>
        <source>%1的单位“%2”不可用（可用的单位：%3）</source>
        <translation>the unit &quot;%2&quot; of %1 is not accepted (accepted units: %3)</translation>
    </message>
    <message>
        <source>项目文件已不存在，已从最近的项目中移除：</source>
        <translation>The project file no longer exists and was removed from the recent projects: </translation>
    </message>
    <message>
        <source>无法保存项目文件：%1（%2）</source>
        <translation>Cannot save the project file: %1 (%2)</translation>
    </message>
    <message>
        <source>项目文件中%1的值 %2 超出范围（%3）</source>
        <translation>The value %2 of %1 in the project file is out of range (%3)</translation>
    </message>
    <message>
        <source>项目文件 %1 超过 %2 MB 的上限，没有打开</source>
        <translation>The project file %1 is larger than %2 MB, the most a project may take; it was not opened</translation>
    </message>
    <message>
        <source>键 %1 出现了两次</source>
        <translation>the key %1 is given twice</translation>
    </message>
    <message>
        <source>%1 处的嵌套层数过多</source>
        <translation>nested too deeply at %1</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>HTML 网页 (*.html)</source>
        <translation>HTML pages (*.html)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>参数文件 (*.json)</source>
        <translation>Parameter files (*.json)</translation>
    </message>
    <message>
        <source>无法保存项目文件：工作循环有误（%1）</source>
        <translation>Cannot save the project file: the duty cycle has an error (%1)</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <source>%1-参数.json</source>
        <translation>%1-parameters.json</translation>
    </message>
    <message>
        <source>打开参数</source>
        <translation>Open parameters</translation>
    </message>
    <message>
        <source>项目文件中的工作循环有误：</source>
        <translation>The duty cycle in the project file has an error: </translation>
    </message>
    <message>
        <source>项目文件中的裕量设置有误：</source>
        <translation>The margins in the project file have an error: </translation>
    </message>
    <message>
        <source>导出计算报告</source>
        <translation>Export the calculation report</translation>
    </message>
    <message>
        <source>%1-计算报告.pdf</source>
        <translation>%1-report.pdf</translation>
    </message>
</context>
<context>
    <name>ResistorColumns</name>
    <message>
        <source>制动电阻</source>
        <translation>Braking resistor</translation>
    </message>
    <message>
        <source>平均功率(W)</source>
        <translation>Average power(W)</translation>
    </message>
    <message>
        <source>峰值功率(W)</source>
        <translation>Peak power(W)</translation>
    </message>
    <message>
        <source>外接电阻功率(W)</source>
        <translation>External resistor power(W)</translation>
    </message>
    <message>
        <source>电阻范围(Ω)</source>
        <translation>Resistance range(Ω)</translation>
    </message>
    <message>
        <source>不需要</source>
        <translation>Not needed</translation>
    </message>
    <message>
        <source>内置电阻足够</source>
        <translation>Built-in is enough</translation>
    </message>
    <message>
        <source>需外接(无可用阻值)</source>
        <translation>External needed (no usable value)</translation>
    </message>
    <message>
        <source>需外接</source>
        <translation>External needed</translation>
    </message>
    <message>
        <source>无(%1)</source>
        <translation>None(%1)</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>电机旋转一圈导螺前进距离</source>
        <translation>Travel per motor revolution</translation>
    </message>
    <message>
        <source>精度</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>电机定转速时间</source>
        <translation>Constant-speed time</translation>
    </message>
    <message>
        <source>整定时间</source>
        <translation>Settling time</translation>
    </message>
    <message>
        <source>定位所需时间</source>
        <translation>Positioning time</translation>
    </message>
    <message>
        <source>单一行程所需时间</source>
        <translation>Time for one stroke</translation>
    </message>
    <message>
        <source>工作台移动等效于电机惯量</source>
        <translation>Table inertia at the motor</translation>
    </message>
    <message>
        <source>导螺惯量</source>
        <translation>Screw inertia</translation>
    </message>
    <message>
        <source>齿轮惯量</source>
        <translation>Gear inertia</translation>
    </message>
    <message>
        <source>负载端总惯量</source>
        <translation>Total load inertia</translation>
    </message>
    <message>
        <source>摩擦力与外力等效于电机力矩</source>
        <translation>Friction and external force as motor torque</translation>
    </message>
    <message>
        <source>电机运转滚轮所需扭矩</source>
        <translation>Torque to turn the rollers</translation>
    </message>
    <message>
        <source>摩擦力等效电机力矩</source>
        <translation>Friction as motor torque</translation>
    </message>
    <message>
        <source>摩擦力等效于力矩</source>
        <translation>Friction as torque</translation>
    </message>
    <message>
        <source>重力等效力矩</source>
        <translation>Gravity as torque</translation>
    </message>
</context>
<context>
    <name>RunCharts</name>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>伺服系统选型报告</source>
        <translation>Servo Sizing Report</translation>
    </message>
    <message>
        <source>使用者参数输入</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>建议选项</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>运动曲线</source>
        <translation>Motion curves</translation>
    </message>
    <message>
        <source>扭矩-转速特性</source>
        <translation>Torque-speed characteristic</translation>
    </message>
    <message>
        <source>工作循环</source>
        <translation>Duty cycle</translation>
    </message>
    <message>
        <source>工作循环无法计算：</source>
        <translation>The duty cycle cannot be calculated: </translation>
    </message>
    <message>
        <source>电机：%1 / %2</source>
        <translation>Motor: %1 / %2</translation>
    </message>
    <message>
        <source>机构类型：</source>
        <translation>Mechanism: </translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>en</translation>
    </message>
    <message>
        <source>绕组温度</source>
        <translation>Winding temperature</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>电机定转速时间计算结果为负值，请确保输入值合理！</source>
        <translation>The motor&apos;s constant-speed time came out negative; please make sure the inputs are reasonable!</translation>
    </message>
    <message>
        <source>建议选配组数:</source>
        <translation>Suggested combinations: </translation>
    </message>
    <message>
        <source>参数超出范围（%1），无法计算！</source>
        <translation>A parameter is out of range (%1); nothing can be computed!</translation>
    </message>
    <message>
        <source>计算结果 %1 为无穷大、非数或负的惯量或时间，请确保输入值合理！</source>
        <translation>The result %1 is infinite, not a number, or a negative inertia or time; please make sure the inputs are reasonable!</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>输出未能完整写入标准输出（%1）</source>
        <translation>the output could not be written whole to standard output (%1)</translation>
    </message>
    <message>
        <source>输出未能完整写入标准输出</source>
        <translation>the output could not be written whole to standard output</translation>
    </message>
</context>
<context>
    <name>StartupChecks</name>
    <message>
        <source>无法读取设置数据库：</source>
        <translation>Cannot read the settings database: </translation>
    </message>
</context>
<context>
    <name>SuggestionMargins</name>
    <message>
        <source>惯量比JL/JM</source>
        <translation>Inertia ratio JL/JM</translation>
    </message>
    <message>
        <source>有效扭矩/额定(%)</source>
        <translation>RMS/rated torque(%)</translation>
    </message>
    <message>
        <source>峰值扭矩/最大(%)</source>
        <translation>Peak/max torque(%)</translation>
    </message>
    <message>
        <source>转速/最高转速(%)</source>
        <translation>Speed/max speed(%)</translation>
    </message>
    <message>
        <source>回生功率Pr(W)</source>
        <translation>Regen power Pr(W)</translation>
    </message>
</context>
<context>
    <name>SuggestionTable</name>
    <message>
        <source>驱动器型号</source>
        <translation>Drive model</translation>
    </message>
    <message>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <source>电机功率(kw)</source>
        <translation>Power(kw)</translation>
    </message>
    <message>
        <source>转子转动惯量(10^-4kgm2)</source>
        <translation>Rotor inertia(10^-4kgm2)</translation>
    </message>
    <message>
        <source>额定扭矩(N.m)</source>
        <translation>Rated torque(N.m)</translation>
    </message>
    <message>
        <source>EC电容储存能量(J)</source>
        <translation>EC capacitor energy(J)</translation>
    </message>
    <message>
        <source>电机法兰尺寸(mm)</source>
        <translation>Flange size(mm)</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>建议选配组数</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>功率最小的建议电机</source>
        <translation>Smallest suggested motor</translation>
    </message>
</context>
<context>
    <name>TableContentView</name>
    <message>
        <source>超出裕量限值</source>
        <translation>Beyond the margin limit</translation>
    </message>
    <message>
        <source>接近裕量限值</source>
        <translation>Close to the margin limit</translation>
    </message>
</context>
<context>
    <name>UserCatalogueText</name>
    <message>
        <source>不能为空</source>
        <translation>must not be empty</translation>
    </message>
    <message>
        <source>必须是有限的数</source>
        <translation>must be a finite number</translation>
    </message>
    <message>
        <source>必须大于 0</source>
        <translation>must be greater than 0</translation>
    </message>
    <message>
        <source>不能小于 0</source>
        <translation>must not be less than 0</translation>
    </message>
    <message>
        <source>不能小于额定扭矩</source>
        <translation>must not be less than the rated torque</translation>
    </message>
    <message>
        <source>不能小于额定转速</source>
        <translation>must not be less than the rated speed</translation>
    </message>
    <message>
        <source>这一驱动器与电机型号的组合已在电机库中</source>
        <translation>this pair of drive and motor models is already in the catalog</translation>
    </message>
    <message>
        <source>文件中没有标题行</source>
        <translation>the file has no header row</translation>
    </message>
    <message>
        <source>不认识的列名</source>
        <translation>unknown column name</translation>
    </message>
    <message>
        <source>这一列已出现过</source>
        <translation>this column was given before</translation>
    </message>
    <message>
        <source>缺少这一列</source>
        <translation>this column is missing</translation>
    </message>
    <message>
        <source>字段数与标题行不同</source>
        <translation>the number of fields differs from the header row</translation>
    </message>
    <message>
        <source>引号没有结束</source>
        <translation>unclosed quote</translation>
    </message>
    <message>
        <source>引号结束后还有文字</source>
        <translation>text after the closing quote</translation>
    </message>
    <message>
        <source>不是数字</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>%1第 %2 列</source>
        <translation>%1, column %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>无法打开用户电机库 %1%2</source>
        <translation>Cannot open the user motor catalog %1%2</translation>
    </message>
    <message>
        <source>无法读取用户电机库 %1%2，只使用标准电机库</source>
        <translation>Cannot read the user motor catalog %1%2; using the standard catalog only</translation>
    </message>
    <message>
        <source>用户电机库 %1 的 Motor_PARAM 表的列与电机库不符，只使用标准电机库</source>
        <translation>The Motor_PARAM table of the user motor catalog %1 does not have the catalog&apos;s columns; using the standard catalog only</translation>
    </message>
    <message>
        <source>无法写入用户电机库 %1%2，电机库没有改变</source>
        <translation>Cannot write the user motor catalog %1%2; the catalog is unchanged</translation>
    </message>
    <message>
        <source>用户电机库 %1 中没有这台电机</source>
        <translation>The user motor catalog %1 does not hold this motor</translation>
    </message>
    <message>
        <source>太接近 0，不是可用的数值</source>
        <translation>is too close to 0 to be a usable value</translation>
    </message>
    <message>
        <source>不能含有控制字符</source>
        <translation>must not hold control characters</translation>
    </message>
    <message>
        <source>不能超过 %1 个字符</source>
        <translation>must not be longer than %1 characters</translation>
    </message>
    <message>
        <source>有不是 UTF-8 编码的字节</source>
        <translation>holds a byte that is not UTF-8</translation>
    </message>
    <message>
        <source>字段超过 %1 字节</source>
        <translation>the field is longer than %1 bytes</translation>
    </message>
    <message>
        <source>文件超过 %1 MB，不是电机表</source>
        <translation>the file is larger than %1 MB, too large for a motor table</translation>
    </message>
    <message>
        <source>%1 不是本程序的用户电机库，没有读取也没有改动它</source>
        <translation>%1 is not this program&apos;s catalogue of the user&apos;s motors; it was neither read nor changed</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>用户电机 %1：%2，已忽略</source>
        <translation>User motor %1: %2; left out</translation>
    </message>
    <message>
        <source>必须是 1 到 %1 的整数</source>
        <translation>must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>各点的转速必须逐点增大</source>
        <translation>the speeds of the points must rise point by point</translation>
    </message>
    <message>
        <source>给出了电压却没有曲线的点</source>
        <translation>a voltage is given but no points of its curve</translation>
    </message>
    <message>
        <source>不是“转速:扭矩;转速:扭矩;…”形式的点列</source>
        <translation>not points written &apos;rpm:N.m;rpm:N.m;…&apos;</translation>
    </message>
    <message>
        <source>用户电机库 %1 的 %2 表第 %3 行的 %4 不可用，只使用标准电机库</source>
        <translation>The %4 of row %3 of the table %2 of the user motor catalog %1 cannot be used; using the standard catalog only</translation>
    </message>
</context>
<context>
    <name>UserMessages</name>
    <message>
        <source>伺服系统选型软件</source>
        <translation>Servo Sizing Tool</translation>
    </message>
</context>
<context>
    <name>ValueRangeText</name>
    <message>
        <source>任意有限数</source>
        <translation>any finite number</translation>
    </message>
    <message>
        <source>%1 的取值范围：%2</source>
        <translation>range of %1: %2</translation>
    </message>
    <message>
        <source>编辑框中输入的值超出范围（%1），已保留原值！</source>
        <translation>The value typed is out of range (%1); the previous value is kept!</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出范围（%3）</source>
        <translation>the value %2 of %1 is out of range (%3)</translation>
    </message>
</context>
<context>
    <name>servosel::CycleSegmentModel</name>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>停留</source>
        <translation>Dwell</translation>
    </message>
    <message>
        <source>取参数表的值</source>
        <translation>From the parameter table</translation>
    </message>
</context>
<context>
    <name>servosel::DutyCycleDialog</name>
    <message>
        <source>工作循环 — %1</source>
        <translation>Duty cycle — %1</translation>
    </message>
    <message>
        <source>还没有工作循环：用“添加移动”和“添加停留”建立一个。空的单元格取参数表的值。</source>
        <translation>No duty cycle yet: build one with &quot;Add move&quot; and &quot;Add dwell&quot;. An empty cell takes the parameter table&apos;s value.</translation>
    </message>
    <message>
        <source>电机规格表中没有电机</source>
        <translation>The motor catalog holds no motors</translation>
    </message>
    <message>
        <source>%1 台电机中 %2 台通过全部检查（按裕量设置：rms、peak、speed、inertia）</source>
        <translation>%2 of %1 motors pass every check (by the margins: rms, peak, speed, inertia)</translation>
    </message>
    <message>
        <source>工作循环</source>
        <translation>Duty cycle</translation>
    </message>
    <message>
        <source>段（空的单元格取参数表的值）</source>
        <translation>Segments (an empty cell takes the parameter table&apos;s value)</translation>
    </message>
    <message>
        <source>工作循环的段</source>
        <translation>Segments of the duty cycle</translation>
    </message>
    <message>
        <source>添加移动</source>
        <translation>Add move</translation>
    </message>
    <message>
        <source>添加停留</source>
        <translation>Add dwell</translation>
    </message>
    <message>
        <source>插入移动</source>
        <translation>Insert move</translation>
    </message>
    <message>
        <source>插入停留</source>
        <translation>Insert dwell</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>在当前段之前插入一个移动</source>
        <translation>Insert a move before the current segment</translation>
    </message>
    <message>
        <source>在当前段之前插入一个停留</source>
        <translation>Insert a dwell before the current segment</translation>
    </message>
    <message>
        <source>删除当前段</source>
        <translation>Delete the current segment</translation>
    </message>
    <message>
        <source>当前段上移</source>
        <translation>Move the current segment up</translation>
    </message>
    <message>
        <source>当前段下移</source>
        <translation>Move the current segment down</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>轴的倾角（度，向上为正）</source>
        <translation>Incline of the axis (degrees, positive upward)</translation>
    </message>
    <message>
        <source>配重（kg）</source>
        <translation>Counterweight (kg)</translation>
    </message>
    <message>
        <source>停留时由抱闸承载负载</source>
        <translation>Brake holds the load during dwells</translation>
    </message>
    <message>
        <source>倾角(°)：</source>
        <translation>Incline (°):</translation>
    </message>
    <message>
        <source>配重(kg)：</source>
        <translation>Counterweight (kg):</translation>
    </message>
    <message>
        <source>所选电机在工作循环中的转速和扭矩</source>
        <translation>Speed and torque of the chosen motor over the duty cycle</translation>
    </message>
    <message>
        <source>各电机的判定（通过的在前；点选一行看其曲线）</source>
        <translation>Verdict of each motor (passing ones first; pick a row to see its curves)</translation>
    </message>
    <message>
        <source>各电机的工作循环判定</source>
        <translation>Duty-cycle verdict of each motor</translation>
    </message>
    <message>
        <source>工作循环的数值</source>
        <translation>Figures of the duty cycle</translation>
    </message>
    <message>
        <source>工作循环的状态</source>
        <translation>Status of the duty cycle</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>所选电机的图表和计算过程</source>
        <translation>The picked motor&apos;s charts and calculation</translation>
    </message>
    <message>
        <source>所选电机在电源电压下的扭矩–转速范围和工作点</source>
        <translation>The picked motor&apos;s torque–speed envelope at the supply and the cycle&apos;s operating points</translation>
    </message>
    <message>
        <source>所选电机的绕组温度（自冷态起）</source>
        <translation>The picked motor&apos;s winding temperature from cold</translation>
    </message>
    <message>
        <source>转速与扭矩</source>
        <translation>Speed and torque</translation>
    </message>
    <message>
        <source>扭矩–转速</source>
        <translation>Torque–speed</translation>
    </message>
    <message>
        <source>绕组温度</source>
        <translation>Winding temperature</translation>
    </message>
    <message>
        <source>工作循环的计算过程</source>
        <translation>The duty cycle&apos;s calculation</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calculation</translation>
    </message>
</context>
<context>
    <name>servosel::InertiaCalculatorDialog</name>
    <message>
        <source>惯量计算:JS</source>
        <translation>Inertia calculator: JS</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>Calculate mass</translation>
    </message>
    <message>
        <source>计算惯量</source>
        <translation>Calculate inertia</translation>
    </message>
    <message>
        <source>替换JR值</source>
        <translation>Replace JR</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>质量已知</source>
        <translation>Mass known</translation>
    </message>
</context>
<context>
    <name>servosel::LanguageButton</name>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>servosel::MainWindow</name>
    <message>
        <source>NORDA_伺服系统选型软件V1.01</source>
        <translation>NORDA_Servo Sizing Software V1.01</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>最近的项目</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>惯量计算</source>
        <translation>Inertia calculator</translation>
    </message>
    <message>
        <source>使用者参数输入</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>电机规格表</source>
        <translation>Motor catalog</translation>
    </message>
    <message>
        <source>密度表</source>
        <translation>Densities</translation>
    </message>
    <message>
        <source>我的电机</source>
        <translation>My motors</translation>
    </message>
    <message>
        <source>编辑我的电机</source>
        <translation>Edit my motors</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>建议选项</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>运动曲线</source>
        <translation>Motion curves</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>工作循环</source>
        <translation>Duty cycle</translation>
    </message>
    <message>
        <source>裕量设置</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>优化</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>servosel::MarginPolicyDialog</name>
    <message>
        <source>裕量设置</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>单位：</source>
        <translation>Unit: </translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>恢复默认(&amp;D)</source>
        <translation>Restore &amp;defaults</translation>
    </message>
</context>
<context>
    <name>servosel::OptimiserDialog</name>
    <message>
        <source>优化 — %1</source>
        <translation>Optimize — %1</translation>
    </message>
    <message>
        <source>按工作循环计算</source>
        <translation>Judged over the duty cycle</translation>
    </message>
    <message>
        <source>按参数表的单次行程计算（没有工作循环）</source>
        <translation>Judged over the table&apos;s single stroke (no duty cycle)</translation>
    </message>
    <message>
        <source>目标惯量比须为大于0的数</source>
        <translation>The target inertia ratio must be a number greater than 0</translation>
    </message>
    <message>
        <source>电机规格表中没有电机</source>
        <translation>The motor catalog holds no motor</translation>
    </message>
    <message>
        <source>%1 个组合中 %2 个可行（按裕量设置和减速机的额定值）</source>
        <translation>%2 of %1 combinations feasible (by the margins and the reducers&apos; ratings)</translation>
    </message>
    <message>
        <source>请先在列表中选择一个带减速机的组合</source>
        <translation>Select a combination with a reducer in the list first</translation>
    </message>
    <message>
        <source>所选组合为直连：参数表的减速比不变</source>
        <translation>The selected combination is direct drive: the table&apos;s ratio stays</translation>
    </message>
    <message>
        <source>减速比的范围须为两个大于0的数，“从”不大于“到”</source>
        <translation>The ratio range must be two numbers greater than 0, &quot;From&quot; not above &quot;To&quot;</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1：扫描范围内没有可行的减速比</source>
        <translation>%1: no feasible ratio in the scanned range</translation>
    </message>
    <message>
        <source>%1：可行范围 %2</source>
        <translation>%1: feasible ratios %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>；建议减速比 %1</source>
        <translation>; ratio to order %1</translation>
    </message>
    <message>
        <source>已扫描 %1 个减速比</source>
        <translation>%1 ratios scanned</translation>
    </message>
    <message>
        <source>优化</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>电机与减速机的组合（可行的在前）</source>
        <translation>Motor and reducer combinations (feasible first)</translation>
    </message>
    <message>
        <source>优化目标</source>
        <translation>Objective</translation>
    </message>
    <message>
        <source>最小电机功率</source>
        <translation>Smallest motor power</translation>
    </message>
    <message>
        <source>最大裕量</source>
        <translation>Largest margin</translation>
    </message>
    <message>
        <source>惯量比接近目标</source>
        <translation>Inertia ratio near target</translation>
    </message>
    <message>
        <source>目标惯量比</source>
        <translation>Target inertia ratio</translation>
    </message>
    <message>
        <source>只显示每个电机的最佳</source>
        <translation>Best of each motor only</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>按参数表、工作循环和裕量设置重新计算</source>
        <translation>Calculate again from the table, the duty cycle and the margins</translation>
    </message>
    <message>
        <source>优化目标：</source>
        <translation>Objective:</translation>
    </message>
    <message>
        <source>目标惯量比：</source>
        <translation>Target ratio:</translation>
    </message>
    <message>
        <source>电机与减速机的组合</source>
        <translation>Motor and reducer combinations</translation>
    </message>
    <message>
        <source>计算所用的运动</source>
        <translation>The motion judged</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>把所选组合的减速比写入RN、减速机惯量写入JR，并计算</source>
        <translation>Write the selected reducer&apos;s ratio into RN and its inertia into JR, then calculate</translation>
    </message>
    <message>
        <source>减速比扫描</source>
        <translation>Ratio scan</translation>
    </message>
    <message>
        <source>扫描的电机</source>
        <translation>Motor to scan</translation>
    </message>
    <message>
        <source>扫描的最小减速比</source>
        <translation>Smallest ratio to scan</translation>
    </message>
    <message>
        <source>扫描的最大减速比</source>
        <translation>Largest ratio to scan</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>应用减速比</source>
        <translation>Apply ratio</translation>
    </message>
    <message>
        <source>把建议减速比写入RN，并计算</source>
        <translation>Write the ratio to order into RN, then calculate</translation>
    </message>
    <message>
        <source>电机：</source>
        <translation>Motor:</translation>
    </message>
    <message>
        <source>减速比 从：</source>
        <translation>Ratio from:</translation>
    </message>
    <message>
        <source>到：</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>限值占比随减速比的变化</source>
        <translation>Share of limits against the ratio</translation>
    </message>
    <message>
        <source>减速比扫描的结果</source>
        <translation>Result of the ratio scan</translation>
    </message>
    <message>
        <source>优化的状态</source>
        <translation>Optimizer status</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>servosel::UserCatalogueDialog</name>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>我的电机</source>
        <translation>My motors</translation>
    </message>
    <message>
        <source>我的电机列表</source>
        <translation>List of my motors</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>添加一台电机</source>
        <translation>Add a motor</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>复制当前电机</source>
        <translation>Duplicate the current motor</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除当前电机</source>
        <translation>Delete the current motor</translation>
    </message>
    <message>
        <source>导入CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>从 CSV 文件导入电机</source>
        <translation>Import motors from a CSV file</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>把我的电机导出为 CSV 文件</source>
        <translation>Export my motors to a CSV file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭我的电机</source>
        <translation>Close my motors</translation>
    </message>
    <message>
        <source>我的电机的状态</source>
        <translation>Status of my motors</translation>
    </message>
    <message>
        <source>我的电机的错误</source>
        <translation>Errors in my motors</translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <source>已导入 %1 台电机</source>
        <translation>Imported %1 motors</translation>
    </message>
    <message>
        <source>我的电机.csv</source>
        <translation>My motors.csv</translation>
    </message>
    <message>
        <source>无法导出：%1（%2）</source>
        <translation>Cannot export: %1 (%2)</translation>
    </message>
    <message>
        <source>已导出 %1 台电机</source>
        <translation>Exported %1 motors</translation>
    </message>
</context>
<context>
    <name>servosel::UserMotorModel</name>
    <message>
        <source>没有导入任何电机，共 %1 处错误：</source>
        <translation>No motor was imported; %1 errors:</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>新</source>
        <translation>New</translation>
    </message>
    <message>
        <source>%1：不是数字</source>
        <translation>%1: not a number</translation>
    </message>
    <message>
        <source>新电机尚未保存：%1</source>
        <translation>The new motor is not saved yet: %1</translation>
    </message>
    <message>
        <source>新电机已保存</source>
        <translation>The new motor is saved</translation>
    </message>
    <message>
        <source>新电机尚未保存：请填写型号和各项参数</source>
        <translation>The new motor is not saved yet: fill in its models and every value</translation>
    </message>
    <message>
        <source>-副本</source>
        <translation>-copy</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>电机 %1 的修改尚未保存：%2</source>
        <translation>The change to motor %1 is not saved yet: %2</translation>
    </message>
    <message>
        <source>电机 %1 的修改已保存</source>
        <translation>The change to motor %1 is saved</translation>
    </message>
</context>
</TS>
